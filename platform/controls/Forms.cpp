#include "Forms.h"

#include "Menus.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QTimer>
#include <QtEndian>

namespace Platform {

TApplication* Application = nullptr;

String TitleFromProgramPath(const String& Path)
{
    const String Name = QFileInfo(Path).fileName();
    const qsizetype Dot = Name.indexOf(QLatin1Char('.'));
    const String Base = Dot < 0 ? Name : Name.left(Dot);
    return Base.isEmpty() ? Base : Base.left(1) + Base.mid(1).toLower();
}

String ExceptionMessageText(const String& Message)
{
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

namespace {

// A picture kept as its raw pixels: a square of premultiplied ARGB pixels of four
// little-endian bytes each, row by row from the top; its side follows from its size. Taking
// it decodes nothing, where a compressed image would cost decoding (and Qt's image plug-ins).
bool IsRawPicture(const QString& Name)
{
    return Name.endsWith(QLatin1String(".argb"));
}

void AddRawPicture(QIcon& Icon, const QString& ResourcePath)
{
    QByteArray Bytes = QResource(ResourcePath).uncompressedData();
    const auto Side = static_cast<int>(std::lround(std::sqrt(Bytes.size() / 4.0)));
    if (Side <= 0 || qsizetype(Side) * Side * 4 != Bytes.size()) {
        qWarning("%s: %lld bytes are not a square of 32-bit pixels", qPrintable(ResourcePath),
                 static_cast<long long>(Bytes.size()));
        return;
    }
    // The pixels stay where they are (in the program itself, for a resource stored unpacked):
    // the picture holds on to them, and the icon's pixmap shares them. Pixels must lie on
    // their own 4-byte boundaries; bytes that do not are copied to ones that do.
    if (reinterpret_cast<quintptr>(Bytes.constData()) % alignof(quint32) != 0)
        Bytes = QByteArray(Bytes.constData(), Bytes.size());
    auto* Held = new QByteArray(std::move(Bytes));
    QImage Picture(
        reinterpret_cast<const uchar*>(Held->constData()), Side, Side, Side * 4, QImage::Format_ARGB32_Premultiplied,
        [](void* Info) { delete static_cast<QByteArray*>(Info); }, Held);
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        Picture = Picture.copy();
        for (int Y = 0; Y < Side; ++Y) {
            auto* Row = reinterpret_cast<quint32*>(Picture.scanLine(Y));
            for (int X = 0; X < Side; ++X)
                Row[X] = qFromLittleEndian(Row[X]);
        }
    }
    Icon.addPixmap(QPixmap::fromImage(Picture));
}

String CurrentTitle()
{
    if (Application)
        return Application->Title();
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

String MessageOf(std::exception_ptr Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const Exception& E) {
        return E.Message();
    } catch (const std::exception& E) {
        return QString::fromLocal8Bit(E.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

// The box is opened from the event loop, not from inside the handler that failed (that
// may be a paint), and it does not block: it is modal to the user while the loop goes on.
// While one box is waiting or open, further errors do not pile up more boxes.
void ShowErrorBox(const String& Message)
{
    static bool BoxPending = false;
    if (BoxPending)
        return;
    BoxPending = true;
    QTimer::singleShot(0, [Message] {
        auto* Box = new QMessageBox(QMessageBox::Critical, CurrentTitle(), ExceptionMessageText(Message),
                                    QMessageBox::Ok, Application ? Application->MainForm() : nullptr);
        Box->setAttribute(Qt::WA_DeleteOnClose);
        Box->setWindowModality(Qt::ApplicationModal);
        // Closed, or gone with the form it belongs to: either way the next error may show.
        QObject::connect(Box, &QObject::destroyed, [] { BoxPending = false; });
        Box->show();
    });
}

} // namespace

void HandleException(std::exception_ptr Error)
{
    ShowErrorBox(MessageOf(Error));
}

// ---- TForm ----

TForm::TForm(QWidget* AOwner)
    : TWidgetControl(AOwner)
{
    setWindowFlag(Qt::Window);
    // The erase fills the whole client area with Color before anything else is painted:
    // Qt's own fill of a window's background would be painted over at once.
    SetControlStyle(ControlStyle());
    // A form has a font of its own, which its controls may follow.
    SetParentFont(false);
    SetColor(clBtnFace);
    SetVisible(false);
}

void TForm::SetClientWidth(int Value)
{
    resize(Value, height());
}

void TForm::SetClientHeight(int Value)
{
    resize(width(), Value);
}

void TForm::TextChanged()
{
    setWindowTitle(Text());
}

bool TForm::InsertChild(TPersistent& Child)
{
    // Menu items belong in a menu, not loose on the form.
    return dynamic_cast<TPopupMenu*>(&Child) != nullptr;
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    // Qt already maps logical pixels to the device, so the framework's resolution is always
    // ScreenPixelsPerInch; only a layout stored for another resolution is scaled, and never
    // by the measured height of a substitute font.
    if (FPixelsPerInch != ScreenPixelsPerInch) {
        ScaleBy(ScreenPixelsPerInch, FPixelsPerInch);
        FPixelsPerInch = ScreenPixelsPerInch;
    }
}

void TForm::ScaleBy(int M, int D)
{
    // Scaled values stay within what a stored description may give in the first place.
    const auto Scale = [M, D](int V, int Limit) {
        return static_cast<int>(std::clamp<double>(std::round(double(V) * M / D), -Limit, Limit));
    };
    Font().SetHeight(Scale(Font().Height(), MaxFontHeight));
    for (QObject* Child : children()) {
        TWinControl* Control = TWinControl::Of(Child);
        if (!Control)
            continue;
        Control->SetBounds(Scale(Control->Left(), MaxControlOffset), Scale(Control->Top(), MaxControlOffset),
                           Scale(Control->Width(), MaxControlExtent), Scale(Control->Height(), MaxControlExtent));
        if (!Control->ParentFont())
            Control->Font().SetHeight(Scale(Control->Font().Height(), MaxFontHeight));
        TMargins& Margins = Control->Margins();
        Margins.SetLeft(Scale(Margins.Left(), MaxControlExtent));
        Margins.SetTop(Scale(Margins.Top(), MaxControlExtent));
        Margins.SetRight(Scale(Margins.Right(), MaxControlExtent));
        Margins.SetBottom(Scale(Margins.Bottom(), MaxControlExtent));
    }
    SetClientWidth(Scale(ClientWidth(), MaxControlExtent));
    SetClientHeight(Scale(ClientHeight(), MaxControlExtent));
}

void TForm::closeEvent(QCloseEvent* Event)
{
    TWidgetControl::closeEvent(Event);
    // Closing the main form ends the program, whatever other windows are open.
    if (Event->isAccepted() && Application && Application->MainForm() == this)
        QCoreApplication::quit();
}

void TForm::Show()
{
    SetVisible(true);
    show();
}

void TForm::showEvent(QShowEvent* Event)
{
    if (!FPlaced) {
        FPlaced = true;
        if (FPosition == poScreenCenter || FPosition == poDesktopCenter || FPosition == poMainFormCenter) {
            if (QScreen* S = screen()) {
                const QRect Available = S->availableGeometry();
                QRect Frame = frameGeometry();
                Frame.moveCenter(Available.center());
                move(Frame.topLeft());
            }
        }
    }
    TWidgetControl::showEvent(Event);
}

// ---- TApplication ----

TApplication::TApplication(int& argc, char** argv)
    : FApp(argc, argv)
{
    FTitle = TitleFromProgramPath(QCoreApplication::applicationFilePath());
    Application = this;
    // The program's icon is every picture it carries under "MAINICON", one per size.
    for (const QString& Name : QDir(QStringLiteral(":/MAINICON")).entryList(QDir::Files)) {
        const QString Path = QStringLiteral(":/MAINICON/") + Name;
        if (IsRawPicture(Name))
            AddRawPicture(FIcon, Path);
        else
            FIcon.addFile(Path);
    }
}

TApplication::~TApplication()
{
    // The forms go before the Qt application object.
    DestroyForms();
    Application = nullptr;
}

void TApplication::DestroyForms()
{
    FMainForm = nullptr;
    FForms.clear();
}

void TApplication::Initialize()
{
    QApplication::setApplicationDisplayName(QString());
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form)
{
    if (!FMainForm)
        FMainForm = Form.get();
    FForms.push_back(std::move(Form));
}

int TApplication::Run()
{
    // Qt gives the platform the icon of a window made while the application has one twice,
    // converting every size of it each time: once as it makes the platform's window and once
    // more as the widget takes its icon. Given once the main form's window exists, it goes
    // to that window once, still before the window is shown.
    if (FMainForm)
        FMainForm->winId();
    if (!FIcon.isNull())
        QApplication::setWindowIcon(FIcon);
    if (FMainForm) {
        FMainForm->Show();
        // A program the user just started comes to the front with the keyboard, as on any
        // desktop; without a window manager nothing else would give it the input focus.
        FMainForm->activateWindow();
    }
    QApplication::exec();
    return 0;
}

void TApplication::ShowException(const String& Message)
{
    ShowErrorBox(Message);
}

} // namespace Platform
