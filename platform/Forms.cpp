/*
 * Runs a form application: TApplication owns the adopted forms, shows the main one and enters the
 * Qt event loop. HandleException and ShowException both end in ShowErrorBox, which reads the title
 * and parent window from the global Application when the box opens. The constructor sets that
 * pointer and the destructor clears it, so the box code copes with null.
 */
#include "Forms.h"

#include "SysUtils.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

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
    // Compares character codes: letters and digits sort after the full stop and get one added,
    // while a closing '.', '!' or ')' is left as it is.
    if (!Message.isEmpty() && Message.back() > QLatin1Char('.'))
        return Message + QLatin1Char('.');
    return Message;
}

namespace {

String CurrentTitle()
{
    if (Application)
        return Application->Title();
    return TitleFromProgramPath(QCoreApplication::applicationFilePath());
}

String MessageOf(std::exception_ptr Error)
{
    try {
        // An exception_ptr does not expose its object, so rethrowing is how the type is found.
        // Error must not be null.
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
        // Lets a later error open a box again; without this reset only the first would ever be
        // shown.
        QObject::connect(Box, &QMessageBox::finished, [] { BoxPending = false; });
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
    : TWinControl(AOwner)
{
    setWindowFlag(Qt::Window);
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

void TForm::Show()
{
    SetVisible(true);
    show();
}

void TForm::showEvent(QShowEvent* Event)
{
    // Only the first show places the form, so one moved by the user is not centred again. A frame
    // 400 wide on a screen area 1920 wide from 0 gets its left edge at 760.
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
    TWinControl::showEvent(Event);
}

// ---- TApplication ----

TApplication::TApplication(int& argc, char** argv)
    : FApp(argc, argv)
{
    FTitle = TitleFromProgramPath(QCoreApplication::applicationFilePath());
    Application = this;
}

TApplication::~TApplication()
{
    // The forms go before the Qt application object.
    FForms.clear();
    Application = nullptr;
}

void TApplication::Initialize()
{
    QApplication::setApplicationDisplayName(QString());
}

void TApplication::AdoptForm(std::unique_ptr<TForm> Form)
{
    // The first form adopted becomes the one Run() shows, so order matters. The pointer is taken
    // before the move below empties Form.
    if (!FMainForm)
        FMainForm = Form.get();
    FForms.push_back(std::move(Form));
}

int TApplication::Run()
{
    if (FMainForm)
        FMainForm->Show();
    QApplication::exec();
    return 0;
}

void TApplication::ShowException(const String& Message)
{
    ShowErrorBox(Message);
}

} // namespace Platform
