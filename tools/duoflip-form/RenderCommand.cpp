// render IN OUT.png: the window a description builds, as a picture.
#include "Commands.h"

#include "Duoflip.h"
#include "FormFiles.h"
#include "FormLoader.h"
#include "Forms.h"
#include "RoundDuoflip.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImageWriter>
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
    ShowAndSettle(Form);

    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    QImageWriter Writer(&Buffer, "png");
    if (!Writer.write(Form.grab().toImage()))
        throw Platform::Exception(QStringLiteral("cannot encode the picture: %1").arg(Writer.errorString()));
    WriteOutput(OutPath, Png);
    return 0;
}

} // namespace DuoflipForm
