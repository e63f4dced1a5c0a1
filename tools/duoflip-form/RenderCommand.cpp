// render IN OUT.png: the window a description builds, as a picture.
#include "Commands.h"

#include "Duoflip.h"
#include "FormFiles.h"
#include "FormLoader.h"
#include "Forms.h"
#include "OutputFile.h"
#include "PictureFormat.h"
#include "RoundDuoflip.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QWindow>

namespace DuoflipForm {

namespace {

// Shown on the offscreen platform and activated like a real window, so that the first
// control takes the focus as it does on screen.
void ShowAndSettle(Platform::TForm& Form)
{
    Form.Show();
    Form.activateWindow();
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < 5000 && !(Form.windowHandle() && Form.windowHandle()->isExposed() && Form.isActiveWindow()))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

} // namespace

int RunRender(const QStringList& Args)
{
    if (Args.size() != 2)
        throw EUsage();
    const QString& InPath = Args[0];
    const QString& OutPath = Args[1];
    const TOutputFile Output(InPath, OutPath);
    const QByteArray Format = PictureFormatFor(OutPath);
    const Platform::TStoredObject Root = ReadDescription(InPath, ReadInput(InPath));

    Platform::RegisterClass(Korvane_Duoflip::TDuoflip::ClassInfo());
    Platform::RegisterClass(Korvane_Duoflip::TRoundDuoflip::ClassInfo());
    // Whatever the form's class is called, it is a plain form with the stored components.
    const Platform::TClassInfo FormClass(Root.ClassName, &Platform::TForm::ClassInfo(), {});
    Platform::TForm Form;
    try {
        Platform::ReadRootComponent(Form, FormClass, {}, Root);
    } catch (const Platform::EReadError& E) {
        throw Platform::Exception(InPath + QStringLiteral(": ") + E.Message());
    }
    // A window given no size takes the one its controls need when shown; it is settled here,
    // so that the picture's size is known before anything is drawn.
    if (!Form.testAttribute(Qt::WA_Resized))
        Form.adjustSize();
    CheckPictureSize(Form.size());
    ShowAndSettle(Form);

    QImage Picture(Form.size(), QImage::Format_RGB32);
    if (Picture.isNull())
        throw Platform::Exception(QStringLiteral("cannot draw the picture: not enough memory for %1×%2 pixels")
                                      .arg(Form.width())
                                      .arg(Form.height()));
    Form.render(&Picture);

    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, Format);
    if (!Writer.write(Picture))
        throw Platform::Exception(QStringLiteral("cannot encode the picture: %1").arg(Writer.errorString()));
    Output.Write(Encoded);
    return 0;
}

} // namespace DuoflipForm
