/*
 * Builds the demo's window from stored form data instead of creating its switches in code. The
 * constructor looks up the form resource by class name, decodes it and passes it to the reader
 * along with the class description and the field table. That table links stored names to the
 * window's switch pointers. The size limits follow once the reading is done.
 */
#include "Main.h"

#include "FormLoader.h"
#include "PublishedSwitches.h"

namespace Main {

using namespace Platform;

namespace {

// The largest size the window takes: an 8K screen's.
constexpr int MaxWindowWidth = 7680;
// At 4 bytes a pixel, 7680 x 4320 needs a back buffer of about 133 MB.
constexpr int MaxWindowHeight = 4320;

} // namespace

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* AOwner)
    : TForm(AOwner)
{
    // The member initialisers have already run, so the null defaults cannot overwrite pointers
    // filled in here. An exception leaves the constructor; main prints its message and exits with
    // code 1.
    ReadRootComponent(*this, ClassInfo(), Fields(), ReadBinaryForm(FindFormResource(QStringLiteral("TForm2"))));
    // The window may grow to the largest screens in use (8K), not beyond: a larger one cannot
    // be seen whole and only costs memory, its back buffer alone 4 GB at 32767 x 32767.
    Constraints().SetMaxWidth(MaxWindowWidth);
    Constraints().SetMaxHeight(MaxWindowHeight);
}

const TClassInfo& TForm2::ClassInfo()
{
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const TClassInfo Info(Describing<TForm2>, QStringLiteral("TForm2"), &TForm::ClassInfo(), {});
    return Info;
}

const TFieldTable& TForm2::Fields()
{
    // Entries hold member pointers, not addresses within one window, so one table serves every
    // instance. The compiler does not check a name against the member beside it; change both
    // together.
    static const TFieldTable Table = {
        Field("Duoflip1", &TForm2::Duoflip1),
        Field("RoundDuoflip1", &TForm2::RoundDuoflip1),
        Field("Duoflip2", &TForm2::Duoflip2),
        Field("RoundDuoflip2", &TForm2::RoundDuoflip2),
        Field("Duoflip3", &TForm2::Duoflip3),
        Field("RoundDuoflip3", &TForm2::RoundDuoflip3),
        Field("Duoflip4", &TForm2::Duoflip4),
        Field("RoundDuoflip4", &TForm2::RoundDuoflip4),
        Field("Duoflip5", &TForm2::Duoflip5),
        Field("Duoflip6", &TForm2::Duoflip6),
        Field("Duoflip7", &TForm2::Duoflip7),
        Field("Duoflip8", &TForm2::Duoflip8),
        Field("RoundDuoflip5", &TForm2::RoundDuoflip5),
        Field("RoundDuoflip6", &TForm2::RoundDuoflip6),
        Field("RoundDuoflip7", &TForm2::RoundDuoflip7),
        Field("RoundDuoflip8", &TForm2::RoundDuoflip8),
        Field("Duoflip9", &TForm2::Duoflip9),
        Field("Duoflip10", &TForm2::Duoflip10),
        Field("Duoflip11", &TForm2::Duoflip11),
        Field("Duoflip12", &TForm2::Duoflip12),
        Field("RoundDuoflip9", &TForm2::RoundDuoflip9),
        Field("RoundDuoflip10", &TForm2::RoundDuoflip10),
        Field("RoundDuoflip11", &TForm2::RoundDuoflip11),
        Field("RoundDuoflip12", &TForm2::RoundDuoflip12),
        Field("Duoflip13", &TForm2::Duoflip13),
        Field("Duoflip14", &TForm2::Duoflip14),
        Field("RoundDuoflip13", &TForm2::RoundDuoflip13),
        Field("RoundDuoflip14", &TForm2::RoundDuoflip14),
        Field("Duoflip15", &TForm2::Duoflip15),
        Field("Duoflip16", &TForm2::Duoflip16),
        Field("RoundDuoflip15", &TForm2::RoundDuoflip15),
        Field("RoundDuoflip16", &TForm2::RoundDuoflip16),
    };
    return Table;
}

} // namespace Main
