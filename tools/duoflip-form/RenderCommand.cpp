// render IN OUT.png: the window a description builds, as a picture.
#include "Commands.h"

#include "FormBuild.h"
#include "OutputFile.h"
#include "PictureFormat.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QImageWriter>
#include <QWindow>

#include <cmath>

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

// The device pixel ratio the picture is drawn at: the value of --scale, 1 when the option is
// not given. Ratios beyond 8 would only make pictures no screen shows.
double ScaleOf(const std::optional<QString>& Value)
{
    if (!Value)
        return 1;
    bool Ok = false;
    const double Scale = Value->toDouble(&Ok);
    if (!Ok || !std::isfinite(Scale) || Scale < 0.5 || Scale > 8)
        throw Platform::Exception(QStringLiteral("--scale %1: not a device pixel ratio from 0.5 to 8").arg(*Value));
    return Scale;
}

// The form's client area drawn at the device pixel ratio Scale, Size device pixels, as a
// screen with that ratio shows it: the same picture a window grab makes there.
QImage Picture(Platform::TForm& Form, double Scale, QSize Size)
{
    QImage Image(Size, QImage::Format_RGB32);
    if (Image.isNull())
        throw Platform::Exception(QStringLiteral("cannot draw the picture: not enough memory for %1×%2 pixels")
                                      .arg(Size.width())
                                      .arg(Size.height()));
    Image.setDevicePixelRatio(Scale);
    Image.fill(Form.palette().window().color());
    Form.render(&Image);
    return Image;
}

} // namespace

int RunRender(const QStringList& Files, const std::optional<QString>& ScaleOption)
{
    const double Scale = ScaleOf(ScaleOption);
    if (Files.size() != 2)
        throw EUsage();
    const QString& InPath = Files[0];
    const QString& OutPath = Files[1];
    const TOutputFile Output(InPath, OutPath);
    const QByteArray Format = PictureFormatFor(OutPath);
    Platform::TForm Form;
    BuildForm(InPath, Form);
    // A window given no size takes the one its controls need when shown; it is settled here,
    // so that the picture's size is known before anything is drawn.
    if (!Form.testAttribute(Qt::WA_Resized))
        Form.adjustSize();
    // The picture is as many device pixels as the client area at that ratio.
    const QSize PictureSize = (QSizeF(Form.size()) * Scale).toSize();
    CheckPictureSize(PictureSize);
    ShowAndSettle(Form);
    const QImage Image = Picture(Form, Scale, PictureSize);

    QByteArray Encoded;
    QBuffer Buffer(&Encoded);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, Format);
    if (!Writer.write(Image))
        throw Platform::Exception(QStringLiteral("cannot encode the picture: %1").arg(Writer.errorString()));
    Output.Write(Encoded);
    return 0;
}

} // namespace DuoflipForm
