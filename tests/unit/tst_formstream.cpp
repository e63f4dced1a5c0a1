// The form-stream reader and writer: exact bytes, round trips between the binary and text
// forms, every way a damaged description is refused, and the demo's stored layout.
#include "TestSupport.h"

#include "FormStream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>
#include <limits>

using namespace Platform;

namespace Platform {

// Lets QCOMPARE show stored values when they differ.
char* toString(const TStoredValue& Value)
{
    // std::visit needs one result type from every overload, so each names String outright instead
    // of leaving the type of its expression to be deduced. The quotes around text, the brackets
    // around sets and the bare identifiers keep the kinds apart in a failure message: "True" in
    // quotes is a string, True without them a Boolean.
    struct TDescriber {
        String operator()(std::int32_t Int) const { return String::number(Int); }
        String operator()(bool B) const { return B ? QStringLiteral("True") : QStringLiteral("False"); }
        String operator()(const String& S) const { return u'"' + S + u'"'; }
        String operator()(const TStoredIdent& Ident) const { return Ident.Name; }
        String operator()(const TStoredSet& Set) const { return u'[' + QStringList(Set.Members.begin(), Set.Members.end()).join(u',') + u']'; }
    };
    // QTest::toString hands back a new character array. QCOMPARE frees what a toString overload
    // returns, so this must stay heap memory and never point into a local string.
    return QTest::toString(std::visit(TDescriber{}, Value));
}

} // namespace Platform

namespace {

// A byte string with embedded zeros, spelt as adjacent literals ("\x0A" "Font").
template <std::size_t N>
QByteArray Bytes(const char (&Literal)[N])
{
    // N counts the terminator the compiler adds, so N - 1 drops just that and keeps zeros spelt in
    // the literal: Bytes("\x02\x00") is two bytes long. Literals are split where a letter after an
    // escape is itself a hex digit; "\x0AFont" would take the F into the escape.
    return QByteArray(Literal, N - 1);
}

// A short string as the binary stream stores it: one length byte, then the characters.
QByteArray Short(const QByteArray& S)
{
    // The cast puts the length in a single byte, so S may hold at most 255 bytes. Short("TForm2")
    // gives 06 followed by the six letters.
    return char(S.size()) + S;
}

// The message of the error of type Error that Action throws; any other exception fails the
// test by escaping.
template <typename Error>
String ErrorOf(const std::function<void()>& Action)
{
    try {
        Action();
    } catch (const Error& E) {
        // Only the message is kept, so callers compare the full wording, path and place included.
        return E.Message();
    }
    // Reached when Action returns normally. The text matches no expected message, so input that is
    // wrongly accepted fails the comparison and shows why.
    return QStringLiteral("(no error)");
}

// The tests of the two readers go through here; those of the writers name EWriteError themselves.
String ReadErrorOf(const std::function<void()>& Action) { return ErrorOf<EReadError>(Action); }

// A form in the canonical text layout, so writing what was read gives the same text back.
// Between them the two switches use every value tag.
const QByteArray FixtureText = QByteArrayLiteral(
    "object Form2: TForm2\n"
    "  Left = 0\n"
    "  Caption = 'It''s a form'#13#10'second line'\n"
    "  Font.Style = []\n"
    "  OldCreateOrder = False\n"
    "  Position = poScreenCenter\n"
    "  object Duoflip1: TDuoflip\n"
    "    Left = 124\n"
    "    Top = 130\n"
    "    Width = 360\n"
    "    OnColor = 3982678\n"
    "    OffColor = -129\n"
    "    Radius = -128\n"
    "    Enabled = False\n"
    "    Checked = True\n"
    "    Font.Color = clWhite\n"
    "    Font.Style = [fsBold, fsItalic]\n"
    "    OnText = 'Caf'#233\n"
    "  end\n"
    "  object RoundDuoflip1: TRoundDuoflip\n"
    "    Top = -2147483648\n"
    "    OnColor = 2147483647\n"
    "    OffColor = clBtnFace\n"
    "    Font.Style = [fsBold]\n"
    "    OnText = ''\n"
    "    OffText = ' '\n"
    "    Checked = False\n"
    "    EmbossedText = True\n"
    "  end\n"
    "end\n");

// Names are compared whole, dots included: "Font.Style" is one flat name, not a property inside
// another. The result points into Object and lasts only as long as its property list is left
// alone. It is null when the name is absent, which the demo test uses for the optional Enabled.
const TStoredProperty* FindProperty(const TStoredObject& Object, const String& Name)
{
    for (const TStoredProperty& Property : Object.Properties)
        if (Property.Name == Name)
            return &Property;
    return nullptr;
}

// Builds a chain of Depth objects by recursion. The names count down from the outside: Nested(32)
// is P32 holding P31, and so on to P1, which has no child.
TStoredObject Nested(int Depth)
{
    TStoredObject Object{QStringLiteral("TPanel"), QStringLiteral("P%1").arg(Depth), {}, {}, {}};
    if (Depth > 1)
        Object.Children.push_back(Nested(Depth - 1));
    return Object;
}

QByteArray NestedText(int Depth)
{
    QByteArray Text;
    for (int I = 0; I < Depth; ++I)
        Text += "object P" + QByteArray::number(I) + ": TPanel\n";
    for (int I = 0; I < Depth; ++I)
        Text += "end\n";
    return Text;
}

} // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data is not a test itself:
// it fills the table of rows for the slot of the same name without the ending, which then runs
// once per row and picks up its columns with QFETCH.
class FormStreamTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheTextFixture()
    {
        const TStoredObject Form = ReadTextForm(FixtureText);
        QCOMPARE(Form.ClassName, QStringLiteral("TForm2"));
        QCOMPARE(Form.Name, QStringLiteral("Form2"));
        QCOMPARE(Form.Children.size(), std::size_t(2));
        // The doubled quote stands for one quote, and the codes #13#10 between the quoted pieces
        // join them into a single string with a CR LF inside.
        QCOMPARE(FindProperty(Form, QStringLiteral("Caption"))->Value, TStoredValue(QStringLiteral("It's a form\r\nsecond line")));
        // The values are compared as variants, so the kind has to match as well as the content: an
        // empty set is not equal to an empty string.
        QCOMPARE(FindProperty(Form, QStringLiteral("Font.Style"))->Value, TStoredValue(TStoredSet{}));

        const TStoredObject& Duoflip = Form.Children[0];
        QCOMPARE(Duoflip.ClassName, QStringLiteral("TDuoflip"));
        QCOMPARE(FindProperty(Duoflip, QStringLiteral("OffColor"))->Value, TStoredValue(std::int32_t(-129)));
        QCOMPARE(FindProperty(Duoflip, QStringLiteral("Enabled"))->Value, TStoredValue(false));
        QCOMPARE(FindProperty(Duoflip, QStringLiteral("Font.Color"))->Value, TStoredValue(TStoredIdent{QStringLiteral("clWhite")}));
        QCOMPARE(FindProperty(Duoflip, QStringLiteral("Font.Style"))->Value,
                 TStoredValue(TStoredSet{{QStringLiteral("fsBold"), QStringLiteral("fsItalic")}}));
        // Code 233 is U+00E9, so a character code is taken as the Latin-1 character of that
        // number.
        QCOMPARE(FindProperty(Duoflip, QStringLiteral("OnText"))->Value, TStoredValue(QStringLiteral("Caf\u00e9")));
        // The lowest 32-bit integer has no positive counterpart, so a reader that converted the
        // digits to 32 bits first and applied the sign afterwards could not give this value.
        QCOMPARE(FindProperty(Form.Children[1], QStringLiteral("Top"))->Value,
                 TStoredValue(std::numeric_limits<std::int32_t>::min()));
    }

    void writesTheExactBytesOfARecord()
    {
        // The properties are chosen to reach each value tag the writer has, with integers of all
        // three widths, and the unnamed child shows how empty names and empty lists are stored.
        const TStoredObject Form = ReadTextForm(
            "object D: TDuoflip\n"
            "  Width = 124\n"
            "  Height = 130\n"
            "  Left = 360\n"
            "  OnColor = 3982678\n"
            "  OnText = 'ON'\n"
            "  Font.Color = clWhite\n"
            "  Font.Style = [fsBold]\n"
            "  Checked = True\n"
            "  Shadow = False\n"
            "  object TChild\n"
            "  end\n"
            "end\n");
        // After each name comes a tag, then the value, integers with the low byte first. 124 fits
        // one signed byte (tag 2, 7C); 130 does not and takes two (tag 3, 82 00); 3982678 is
        // 3CC556 in hex and takes four (tag 4, 56 C5 3C 00). Tag 6 is a string, 7 an identifier, 9
        // True and 8 False, the last two with no bytes after them. Tag 0B is a set, whose members
        // are short strings ended by an empty one.
        const QByteArray Expected = Bytes("TPF0")
            + Bytes("\x08" "TDuoflip" "\x01" "D")
            + Bytes("\x05" "Width" "\x02" "\x7C")
            + Bytes("\x06" "Height" "\x03" "\x82\x00")
            + Bytes("\x04" "Left" "\x03" "\x68\x01")
            + Bytes("\x07" "OnColor" "\x04" "\x56\xC5\x3C\x00")
            + Bytes("\x06" "OnText" "\x06" "\x02" "ON")
            + Bytes("\x0A" "Font.Color" "\x07" "\x07" "clWhite")
            + Bytes("\x0A" "Font.Style" "\x0B" "\x06" "fsBold" "\x00")
            + Bytes("\x07" "Checked" "\x09")
            + Bytes("\x06" "Shadow" "\x08")
            + Bytes("\x00")                                  // end of the properties
            + Bytes("\x06" "TChild" "\x00" "\x00" "\x00")    // unnamed child, no properties, no children
            + Bytes("\x00");                                 // end of the children
        // Hex text with spaces lets a failure show which byte differs, where raw bytes would be
        // hard to read.
        QCOMPARE(WriteBinaryForm(Form).toHex(' '), Expected.toHex(' '));
    }

    void integersTakeTheNarrowestTag_data()
    {
        // The rows sit on both sides of each limit: -128 to 127 takes one byte, -32768 to 32767
        // two, the rest four. -129 is FF7F in 16-bit two's complement and so is stored as 7F FF.
        QTest::addColumn<int>("Value");
        QTest::addColumn<QByteArray>("Encoded");
        QTest::newRow("0") << 0 << Bytes("\x02\x00");
        QTest::newRow("127") << 127 << Bytes("\x02\x7F");
        QTest::newRow("-128") << -128 << Bytes("\x02\x80");
        QTest::newRow("128") << 128 << Bytes("\x03\x80\x00");
        QTest::newRow("-129") << -129 << Bytes("\x03\x7F\xFF");
        QTest::newRow("32767") << 32767 << Bytes("\x03\xFF\x7F");
        QTest::newRow("-32768") << -32768 << Bytes("\x03\x00\x80");
        QTest::newRow("32768") << 32768 << Bytes("\x04\x00\x80\x00\x00");
        QTest::newRow("-32769") << -32769 << Bytes("\x04\xFF\x7F\xFF\xFF");
        QTest::newRow("max") << std::numeric_limits<int>::max() << Bytes("\x04\xFF\xFF\xFF\x7F");
        QTest::newRow("min") << std::numeric_limits<int>::min() << Bytes("\x04\x00\x00\x00\x80");
    }

    void integersTakeTheNarrowestTag()
    {
        QFETCH(int, Value);
        QFETCH(QByteArray, Encoded);
        const TStoredObject Form{QStringLiteral("TA"), QString(), {{QStringLiteral("V"), std::int32_t(Value), {}}}, {}, {}};
        // The stream is the signature, class TA, an empty object name, property V with the value
        // under test, then one zero to end the properties and one to end the children.
        const QByteArray Stream = Bytes("TPF0\x02TA\x00\x01V") + Encoded + Bytes("\x00\x00");
        QCOMPARE(WriteBinaryForm(Form).toHex(' '), Stream.toHex(' '));
        // The reader is given the hand-made stream, not the writer's output, so an error shared by
        // both cannot cancel out.
        QCOMPARE(ReadBinaryForm(Stream).Properties[0].Value, TStoredValue(std::int32_t(Value)));
    }

    void wideIntegerTagsAreReadByValue()
    {
        // Another writer may spend more bytes than needed; only the number counts.
        const QByteArray Stream = Bytes("TPF0\x02TA\x00" "\x01V\x04\x05\x00\x00\x00" "\x01W\x03\xFF\xFF" "\x00\x00");
        // V holds 5 in four bytes. W holds FF FF in two, which must be sign-extended to -1 and not
        // read as 65535.
        const TStoredObject Form = ReadBinaryForm(Stream);
        QCOMPARE(Form.Properties[0].Value, TStoredValue(std::int32_t(5)));
        QCOMPARE(Form.Properties[1].Value, TStoredValue(std::int32_t(-1)));
        // Writing picks the narrowest tags again, so 5 becomes 02 05 and -1 becomes 02 FF. Reading
        // and writing a binary stream therefore gives the same bytes back only if its integers
        // were already stored in the narrowest form.
        QCOMPARE(WriteBinaryForm(Form), Bytes("TPF0\x02TA\x00" "\x01V\x02\x05" "\x01W\x02\xFF" "\x00\x00"));
    }

    void roundTripsAreByteIdentical()
    {
        // The binary form is made from the text fixture, so its integers already have the
        // narrowest tags and can be expected back byte for byte.
        const QByteArray Binary = WriteBinaryForm(ReadTextForm(FixtureText));
        QVERIFY(IsBinaryForm(Binary));
        QVERIFY(!IsBinaryForm(FixtureText));
        // This holds only while the fixture keeps the writer's own layout: two spaces per level,
        // single spaces around the equals sign, and codes for characters outside printable ASCII.
        QCOMPARE(WriteTextForm(ReadBinaryForm(Binary)), FixtureText);
        QCOMPARE(WriteBinaryForm(ReadTextForm(WriteTextForm(ReadBinaryForm(Binary)))), Binary);
        QCOMPARE(WriteBinaryForm(ReadBinaryForm(Binary)), Binary);
    }

    void stringsSurviveBothForms_data()
    {
        QTest::addColumn<QString>("Value");
        QTest::addColumn<QByteArray>("Literal");
        QTest::newRow("empty") << QString() << QByteArray("''");
        // Of the four quotes the outer two delimit the string and the inner two are one quote
        // doubled.
        QTest::newRow("only a quote") << QStringLiteral("'") << QByteArray("''''");
        // Control characters leave the quotes as decimal codes, and quotes are opened only around
        // printable text, so nothing like an empty '' is left after the last code.
        QTest::newRow("control characters") << QStringLiteral("a\tb\r\n") << QByteArray("'a'#9'b'#13#10");
        QTest::newRow("starts with a code") << QStringLiteral("\x01x") << QByteArray("#1'x'");
        // The NUL shows that strings are counted by length and not ended by a zero byte, in either
        // form.
        QTest::newRow("delete and NUL") << QString(QChar(0x7F)) + QChar(0) << QByteArray("#127#0");
        QTest::newRow("Latin-1") << QStringLiteral("\u00fc\u00ff") << QByteArray("#252#255");
        // Inside quotes a hash sign is plain text; only outside them does it start a character
        // code.
        QTest::newRow("hash sign") << QStringLiteral("#1") << QByteArray("'#1'");
        // 255 is the longest string that one length byte can count. The rows for 256 characters in
        // the error tests cover the other side of the limit.
        QTest::newRow("255 characters") << QString(255, u'x') << u'\'' + QByteArray(255, 'x') + u'\'';
    }

    void stringsSurviveBothForms()
    {
        QFETCH(QString, Value);
        QFETCH(QByteArray, Literal);
        const TStoredObject Form{QStringLiteral("TA"), QStringLiteral("A"), {{QStringLiteral("S"), Value, {}}}, {}, {}};
        const QByteArray Text = WriteTextForm(Form);
        // The expected text is put together by hand around Literal, which pins the writer's
        // spelling before the two reads check that the value comes back.
        QCOMPARE(Text, "object A: TA\n  S = " + Literal + "\nend\n");
        QCOMPARE(ReadTextForm(Text).Properties[0].Value, TStoredValue(Value));
        QCOMPARE(ReadBinaryForm(WriteBinaryForm(Form)).Properties[0].Value, TStoredValue(Value));
    }

    void textReaderAcceptsFreeLayout_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QByteArray>("Canonical");
        // Line breaks have no meaning between tokens, so a property can follow the class name on
        // the same line, and spaces inside a set are dropped.
        QTest::newRow("one line") << QByteArray("object A: TA Left = 1 S = [ x ,y ] end")
                                  << QByteArray("object A: TA\n  Left = 1\n  S = [x, y]\nend\n");
        // An integer has no negative zero, so -0 is written back as 0.
        QTest::newRow("CRLF and tabs") << QByteArray("object A: TA\r\n\tLeft = -0\r\nend\r\n")
                                       << QByteArray("object A: TA\n  Left = 0\nend\n");
        // The three bytes of the UTF-8 mark are skipped at the start. The object has no name, so
        // neither spelling has a colon.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFobject TA\nend")
                                         << QByteArray("object TA\nend\n");
        // C3 A9 inside quotes is decoded to U+00E9 and written as #233, while #33 is a printable
        // character and moves into quotes as '!'. What is kept is the string, not the way it was
        // spelt.
        QTest::newRow("UTF-8 in quotes") << QByteArray("object A: TA\n  S = 'Caf\xC3\xA9'#33\nend\n")
                                         << QByteArray("object A: TA\n  S = 'Caf'#233'!'\nend\n");
    }

    void textReaderAcceptsFreeLayout()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QByteArray, Canonical);
        // Comparing the rewritten text checks the values and the writer's choice of spelling in
        // one step.
        QCOMPARE(WriteTextForm(ReadTextForm(Text)), Canonical);
    }

    void readersKeepThePlaceOfEveryElement()
    {
        // A later error about a value names the place the reader found it at.
        const QByteArray Binary = WriteBinaryForm(ReadTextForm(FixtureText));
        // Splitting at line feeds gives a list counted from 0, while the places count lines and
        // columns from 1, hence the - 1 in the checks below.
        const QList<QByteArray> Lines = FixtureText.split('\n');
        // The type is written out as std::function because the lambda calls itself through the
        // captured variable, which auto would not allow. A failed QCOMPARE or QVERIFY inside it
        // returns from that one call only, though the test is still marked as failed.
        const std::function<void(const TStoredObject&, const TStoredObject&)> Check =
            [&](const TStoredObject& FromBinary, const TStoredObject& FromText) {
                // In a binary stream an object's place is the length byte before its class name,
                // so the slice is one byte longer than the name.
                QCOMPARE(Binary.mid(qsizetype(FromBinary.Place.Offset), 1 + FromBinary.ClassName.size()),
                         Short(FromBinary.ClassName.toLatin1()));
                QVERIFY(Lines[FromText.Place.Line - 1].mid(FromText.Place.Column - 1).startsWith("object " + FromText.Name.toLatin1()));
                // The text reader also keeps the byte offset from the start, which must agree with
                // the line and column checked above.
                QCOMPARE(FixtureText.mid(qsizetype(FromText.Place.Offset), 6), QByteArray("object"));
                // Both trees come from the same fixture, so the same index finds the same property
                // in each.
                for (std::size_t I = 0; I < FromBinary.Properties.size(); ++I) {
                    const TStoredProperty& B = FromBinary.Properties[I];
                    const TStoredProperty& T = FromText.Properties[I];
                    QCOMPARE(B.Place.Line, 0);
                    QCOMPARE(Binary.mid(qsizetype(B.Place.Offset), 1 + B.Name.size()), Short(B.Name.toLatin1()));
                    QVERIFY(Lines[T.Place.Line - 1].mid(T.Place.Column - 1).startsWith(T.Name.toLatin1() + " = "));
                }
                for (std::size_t I = 0; I < FromBinary.Children.size(); ++I)
                    Check(FromBinary.Children[I], FromText.Children[I]);
            };
        Check(ReadBinaryForm(Binary), ReadTextForm(FixtureText));
        // A separate check that does not go through the class name just read: 0D is 13, the length
        // of TRoundDuoflip, and the fixture has one object of that class.
        QCOMPARE(ReadBinaryForm(Binary).Children[1].Place.Offset, std::size_t(Binary.indexOf("\x0DTRoundDuoflip")));
    }

    void everyTruncationIsAReadError()
    {
        const QByteArray Binary = WriteBinaryForm(ReadTextForm(FixtureText));
        // Built once for all prefixes. The part after "reading" is left open, since the path
        // changes with the spot where the data stops.
        static const QRegularExpression ByteOffset(QStringLiteral("^Error reading .+ at byte (\\d+): "));
        // Starts with no bytes at all and stops one short of the full stream, so each proper
        // prefix is tried. The stream needs its last zero too: without it the root's child list is
        // not ended.
        for (qsizetype Length = 0; Length < Binary.size(); ++Length) {
            const String Message = ReadErrorOf([&] { ReadBinaryForm(Binary.left(Length)); });
            const auto Match = ByteOffset.match(Message);
            // A prefix that is accepted gives "(no error)", which does not match either, so this
            // catches both a missing error and one without a byte offset.
            QVERIFY2(Match.hasMatch(), qPrintable(QStringLiteral("prefix of %1 bytes: %2").arg(Length).arg(Message)));
            // The offset may equal Length, since that is where the first missing byte would have
            // been, but it may not lie beyond it.
            QVERIFY2(Match.captured(1).toLongLong() <= Length, qPrintable(Message));
        }
    }

    void badBinaryIsRefusedWithItsPlace_data()
    {
        QTest::addColumn<QByteArray>("Data");
        QTest::addColumn<QString>("Expected");

        // Head is 4 + 7 + 6 = 17 bytes and leaves the reader at the first property. Left adds a
        // 5-byte name, so the tag of that property is byte 22.
        const QByteArray Head = Bytes("TPF0") + Short("TForm2") + Short("Form2");
        const QByteArray Left = Head + Short("Left");
        // The expected offset is the number of bytes before the fault. Where a row adds "." or
        // "..", only the length counts: each dot stands for one byte already read.
        const auto At = [](const QByteArray& Before) { return QString::number(Before.size()); };
        QTest::newRow("empty") << QByteArray() << "Error reading stored form at byte 0: the signature \"TPF0\" is missing";
        QTest::newRow("bad signature") << Bytes("TPF1") + Head.mid(4) + Bytes("\x00\x00")
                                       << "Error reading stored form at byte 0: the signature \"TPF0\" is missing";
        // The place is that of the tag itself, and the path names the property, since its name has
        // been read by then.
        QTest::newRow("unknown tag") << Left + Bytes("\x05\x00\x00")
                                     << "Error reading Form2.Left at byte " + At(Left) + ": unknown value tag 5";
        // C8 is 200. The place is the length byte, just after the tag, and the 3 bytes left are
        // counted from behind that length byte.
        QTest::newRow("string past the end") << Left + Bytes("\x06\xC8" "abc")
                                             << "Error reading Form2.Left at byte " + At(Left + "\x06")
                                                    + ": the string of 200 bytes runs past the end of the data (3 bytes left)";
        QTest::newRow("integer cut short") << Left + Bytes("\x04\x01\x02")
                                           << "Error reading Form2.Left at byte " + At(Left + "\x04")
                                                  + ": the data ends inside the 4-byte integer (2 of 4 bytes present)";
        QTest::newRow("trailing bytes") << Head + Bytes("\x00\x00" "xy")
                                        << "Error reading Form2 at byte " + At(Head + "..") + ": 2 unexpected bytes after the end of the form";
        QTest::newRow("class name not an identifier") << Bytes("TPF0") + Short("T A") + Bytes("\x00\x00\x00")
                                                      << "Error reading stored form at byte 4: 'T A' is not a valid class name";
        // 4 bytes of signature and 3 for the class name put the object name at byte 7. With no
        // usable object name yet, the path falls back to the class name, and the bad name is shown
        // with its control character as a code.
        QTest::newRow("object name with a control character") << Bytes("TPF0") + Short("TA") + Short("A\x01") + Bytes("\x00\x00")
                                                              << "Error reading TA at byte 7: 'A'#1 is not a valid object name";
        // The zero ends the form's properties, so the next byte starts a child. Until that child
        // has a valid class name the error belongs to its parent, Form2.
        QTest::newRow("child class name") << Head + Bytes("\x00") + Short("1x") + Bytes("\x00\x00\x00\x00")
                                          << "Error reading Form2 at byte " + At(Head + ".") + ": '1x' is not a valid class name";
        QTest::newRow("property name") << Head + Short("Font..Color") + Bytes("\x08\x00\x00")
                                       << "Error reading Form2 at byte " + At(Head) + ": 'Font..Color' is not a valid property name";
        // In text the word True is a Boolean, so an identifier of that name could not keep its
        // kind through the text form and is refused here.
        QTest::newRow("identifier that reads as a Boolean") << Left + Bytes("\x07") + Short("True") + Bytes("\x00\x00")
                                                            << "Error reading Form2.Left at byte " + At(Left + ".")
                                                                   + ": 'True' is not a valid identifier";
        // The bad member starts after the tag and the 7 bytes of the first member: 22 + 1 + 7 =
        // byte 30.
        QTest::newRow("set member") << Left + Bytes("\x0B") + Short("fsBold") + Short("fs Italic") + Bytes("\x00\x00\x00")
                                    << "Error reading Form2.Left at byte " + At(Left + "." + Short("fsBold"))
                                           + ": 'fs Italic' is not a valid set member";
        // The data stops where either another member or the empty name that ends the set has to
        // come, so the reader reports a missing member.
        QTest::newRow("set not ended") << Left + Bytes("\x0B") + Short("fsBold")
                                       << "Error reading Form2.Left at byte " + At(Left + "." + Short("fsBold"))
                                              + ": the data ends before the set member";
        QTest::newRow("child list not ended") << Head + Bytes("\x00")
                                              << "Error reading Form2 at byte " + At(Head + ".") + ": the data ends before the end of the child list";
    }

    void badBinaryIsRefusedWithItsPlace()
    {
        QFETCH(QByteArray, Data);
        QFETCH(QString, Expected);
        QCOMPARE(ReadErrorOf([&] { ReadBinaryForm(Data); }), Expected);
    }

    void nestingIsCapped()
    {
        // 32 levels are fine; the 33rd is refused by both readers and both writers.
        QCOMPARE(ReadBinaryForm(WriteBinaryForm(Nested(MaxStoredDepth))).Name, QStringLiteral("P32"));
        // The outermost object is P0 here but P32 in the line above, because the two helpers
        // number in opposite directions. The names, line number and "32 levels" in this test are
        // written out, so they have to change together with MaxStoredDepth.
        QCOMPARE(ReadTextForm(NestedText(MaxStoredDepth)).Name, QStringLiteral("P0"));

        // Put together by hand, because the binary writer refuses to produce a tree this deep.
        QByteArray Deep = Bytes("TPF0");
        // The loop runs once more than the limit, giving 33 objects. Each takes 9 bytes: 7 for the
        // class name, an empty object name and the end of an empty property list. The next object
        // then begins as its child.
        for (int I = 0; I <= MaxStoredDepth; ++I)
            Deep += Short("TPanel") + Bytes("\x00\x00");
        // There are more zeros than the 33 child lists need to be closed, so the data does not run
        // out at the object that goes too deep and depth is the one reason to refuse it.
        Deep += QByteArray(2 * (MaxStoredDepth + 1), '\0');
        // Unnamed objects appear in the path by class name. The path has 32 parts, since the
        // refused object is not part of it, and that object begins at byte 4 + 9 * 32 = 292.
        const QString Path = QStringList(MaxStoredDepth, QStringLiteral("TPanel")).join(u'.');
        QCOMPARE(ReadErrorOf([&] { ReadBinaryForm(Deep); }),
                 "Error reading " + Path + " at byte " + QString::number(4 + 9 * MaxStoredDepth)
                     + ": objects are nested deeper than 32 levels");
        const String TextMessage = ReadErrorOf([&] { ReadTextForm(NestedText(MaxStoredDepth + 1)); });
        QVERIFY2(TextMessage.startsWith(QStringLiteral("Error reading P0.P1.")), qPrintable(TextMessage));
        QVERIFY2(TextMessage.endsWith(QStringLiteral(".P31 at line 33, column 1: objects are nested deeper than 32 levels")),
                 qPrintable(TextMessage));
        const String TooDeep = QStringLiteral(": objects are nested deeper than 32 levels");
        // Only the end of the message is compared, so the path the writers put before it is not
        // pinned here.
        QVERIFY(ErrorOf<EWriteError>([] { WriteBinaryForm(Nested(MaxStoredDepth + 1)); }).endsWith(TooDeep));
        QVERIFY(ErrorOf<EWriteError>([] { WriteTextForm(Nested(MaxStoredDepth + 1)); }).endsWith(TooDeep));
    }

    void badTextIsRefusedWithItsPlace_data()
    {
        QTest::addColumn<QByteArray>("Text");
        QTest::addColumn<QString>("Expected");
        QTest::newRow("no object") << QByteArray("Left = 1")
                                   << "Error reading stored form at line 1, column 1: expected \"object\" but found \"Left\"";
        QTest::newRow("empty") << QByteArray("  \n")
                               << "Error reading stored form at line 2, column 1: expected \"object\" but found the end of the text";
        // The place is the opening quote, column 13, and not the line end where the missing quote
        // was noticed.
        QTest::newRow("unterminated string") << QByteArray("object A: TA\n  Caption = 'abc\nend\n")
                                             << "Error reading A.Caption at line 2, column 13: the string is not closed before the end of the line";
        QTest::newRow("missing end") << QByteArray("object A: TA\n  Left = 1\n")
                                     << "Error reading A at line 3, column 1: expected a property, \"object\" or \"end\" but found the end of the text";
        // The word "end" is not taken as an identifier value; otherwise the error would only
        // appear later, as a missing end.
        QTest::newRow("missing value") << QByteArray("object A: TA\n  Left =\nend\n")
                                       << "Error reading A.Left at line 3, column 1: expected a value but found \"end\"";
        QTest::newRow("missing equals") << QByteArray("object A: TA\n  Left 1\nend\n")
                                        << "Error reading A.Left at line 2, column 8: expected '=' but found a number";
        // One above the largest 32-bit integer. The same digits with a minus sign are valid, as
        // the fixture shows.
        QTest::newRow("number too big") << QByteArray("object A: TA\n  Left = 2147483648\nend\n")
                                        << "Error reading A.Left at line 2, column 10: the number is outside the 32-bit integer range";
        QTest::newRow("malformed number") << QByteArray("object A: TA\n  Left = 12px\nend\n")
                                          << "Error reading A.Left at line 2, column 10: malformed number";
        // The place is the code itself, column 10, whereas faults in the content of a string are
        // reported at its start, column 7 in the rows that follow.
        QTest::newRow("code above 255") << QByteArray("object A: TA\n  S = 'a'#256\nend\n")
                                        << "Error reading A.S at line 2, column 10: a character code above 255 has no single-byte form";
        QTest::newRow("not single-byte") << QByteArray("object A: TA\n  S = '\xCE\xA9'\nend\n")
                                         << "Error reading A.S at line 2, column 7: character U+03A9 at position 1 has no single-byte form";
        // The character takes two UTF-16 units but is reported as one code point, and positions
        // count from 1, so after the "a" it is at position 2.
        QTest::newRow("outside the BMP") << QByteArray("object A: TA\n  S = 'a\xF0\x9F\x98\x80'\nend\n")
                                         << "Error reading A.S at line 2, column 7: character U+1F600 at position 2 has no single-byte form";
        // The message quotes only the beginning of the name and adds the full length, so a
        // megabyte of input does not end up in the error text.
        QTest::newRow("very long name") << "object A: TA\n  " + QByteArray(1 << 20, 'N') + " = 1\nend\n"
                                        << "Error reading A at line 2, column 3: 'NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN'... (1048576 characters) is not a valid property name";
        QTest::newRow("bad UTF-8") << QByteArray("object A: TA\n  S = 'a\xFF'\nend\n")
                                   << "Error reading A.S at line 2, column 7: the string is not valid UTF-8";
        QTest::newRow("string too long") << "object A: TA\n  S = '" + QByteArray(256, 'x') + "'\nend\n"
                                         << "Error reading A.S at line 2, column 7: a string of 256 characters is longer than 255";
        QTest::newRow("set trailing comma") << QByteArray("object A: TA\n  Font.Style = [fsBold,]\nend\n")
                                            << "Error reading A.Font.Style at line 2, column 24: expected a set member but found ']'";
        // The binary form ends an object's properties before its first child, so a property after
        // a child would have no position there, and the text reader refuses it.
        QTest::newRow("property after child") << QByteArray("object A: TA\n  object B: TB\n  end\n  Left = 1\nend\n")
                                              << "Error reading A at line 4, column 3: property 'Left' follows a nested object";
        QTest::newRow("text after the end") << QByteArray("object A: TA\nend\nend\n")
                                            << "Error reading A at line 3, column 1: unexpected text after the end of the form";
        QTest::newRow("stray character") << QByteArray("object A: TA\n  Left = @\nend\n")
                                         << "Error reading A.Left at line 2, column 10: unexpected character '@'";
        // Once the value is complete the path goes back to the object: the error names A, not
        // A.Left.
        QTest::newRow("stray character after a value") << QByteArray("object A: TA\n  Left = 1\n  ;\nend\n")
                                                       << "Error reading A at line 3, column 3: unexpected character ';'";
        // A byte that cannot be printed is shown as a hex number instead of in quotes.
        QTest::newRow("binary junk") << QByteArray("object A: TA\n\x01")
                                     << "Error reading A at line 2, column 1: unexpected byte 0x01";
        // Dots are allowed between the parts of a property name such as Font.Color, but not in a
        // class name.
        QTest::newRow("dotted class name") << QByteArray("object A: T.B\nend\n")
                                           << "Error reading A at line 1, column 11: 'T.B' is not a valid class name";
        // The word is reserved for the Boolean value, so it is refused as a name as well as an
        // identifier value.
        QTest::newRow("reserved property name") << QByteArray("object A: TA\n  True = 1\nend\n")
                                                << "Error reading A at line 2, column 3: 'True' is not a valid property name";
    }

    void badTextIsRefusedWithItsPlace()
    {
        QFETCH(QByteArray, Text);
        QFETCH(QString, Expected);
        QCOMPARE(ReadErrorOf([&] { ReadTextForm(Text); }), Expected);
    }

    void unwritableTreesAreRefusedByBothWriters()
    {
        // A form whose one child holds one property: the smallest tree that names a path.
        const auto Form = [](const String& ClassName, const String& PropertyName, const TStoredValue& Value) {
            TStoredObject Root{QStringLiteral("TF"), QStringLiteral("F"), {}, {}, {}};
            // The places stay at their defaults: this tree was never read from anywhere, so the
            // errors below carry a path but no position.
            Root.Children.push_back({ClassName, QStringLiteral("B"), {{PropertyName, Value, {}}}, {}, {}});
            return Root;
        };
        // How far the path goes depends on what is wrong: a bad value names the property, F.B.S; a
        // bad property name stops at its object, F.B; a bad class name stops at the parent, F.
        const struct {
            TStoredObject Tree;
            String Expected;
        } Cases[] = {
            {Form("TB", "S", QString(256, u'x')), "Cannot write F.B.S: a string of 256 characters is longer than 255"},
            {Form("TB", "S", QStringLiteral("a\u20ac")), "Cannot write F.B.S: character U+20AC at position 2 has no single-byte form"},
            {Form("TB", "", 0), "Cannot write F.B: '' is not a valid property name"},
            {Form("TB", "Font.", 0), "Cannot write F.B: 'Font.' is not a valid property name"},
            {Form("T B", "S", 0), "Cannot write F: 'T B' is not a valid class name"},
            {Form("", "S", 0), "Cannot write F: '' is not a valid class name"},
            {Form("TB", "S", TStoredIdent{"False"}), "Cannot write F.B.S: 'False' is not a valid identifier"},
            {Form("TB", "S", TStoredSet{{"a-b"}}), "Cannot write F.B.S: 'a-b' is not a valid set member"},
        };
        for (const auto& Case : Cases) {
            // Both writers are held to the same wording, so a check added to one must be added to
            // the other with the same message.
            QCOMPARE(ErrorOf<EWriteError>([&] { WriteBinaryForm(Case.Tree); }), Case.Expected);
            QCOMPARE(ErrorOf<EWriteError>([&] { WriteTextForm(Case.Tree); }), Case.Expected);
        }
    }

    void demoLayoutIsTheStoredForm()
    {
        // Found from this file's own place in the source tree, wherever the build is.
        QFile File(QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../demo/Main.dfm.txt")));
        QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable(File.fileName()));
        // The file is opened without the text flag, so line endings arrive as stored. The exact
        // comparison further down therefore needs plain line feeds in the demo file.
        const QByteArray Text = File.readAll();
        const TStoredObject Form = ReadTextForm(Text);

        QCOMPARE(Form.Name, QStringLiteral("Form2"));
        QCOMPARE(Form.ClassName, QStringLiteral("TForm2"));
        QStringList FormProperties;
        for (const TStoredProperty& Property : Form.Properties)
            FormProperties << Property.Name;
        // The lists are compared as a whole, so a property that is added, lost or moved fails the
        // test, not only one with another name.
        QCOMPARE(FormProperties, QStringList({"Left", "Top", "Caption", "ClientHeight", "ClientWidth", "Color", "Font.Charset",
                                              "Font.Color", "Font.Height", "Font.Name", "Font.Style", "OldCreateOrder",
                                              "Position", "PixelsPerInch", "TextHeight"}));

        // The stream order of the switches, which is also their tab order.
        const QStringList Order = {
            "Duoflip1", "RoundDuoflip1", "Duoflip2", "RoundDuoflip2", "Duoflip3", "RoundDuoflip3", "Duoflip4", "RoundDuoflip4",
            "Duoflip5", "Duoflip6", "Duoflip7", "Duoflip8", "RoundDuoflip5", "RoundDuoflip6", "RoundDuoflip7", "RoundDuoflip8",
            "Duoflip9", "Duoflip10", "Duoflip11", "Duoflip12", "RoundDuoflip9", "RoundDuoflip10", "RoundDuoflip11",
            "RoundDuoflip12", "Duoflip13", "Duoflip14", "RoundDuoflip13", "RoundDuoflip14", "Duoflip15", "Duoflip16",
            "RoundDuoflip15", "RoundDuoflip16"};
        // These are the switches that store Enabled. The others must not have the property at all,
        // as the list of expected names below is built from this one.
        const QStringList Disabled = {"Duoflip3", "Duoflip4", "Duoflip7", "Duoflip8", "Duoflip11", "Duoflip12",
                                      "RoundDuoflip3", "RoundDuoflip4", "RoundDuoflip7", "RoundDuoflip8"};
        // Checked before the loop, because Order is indexed with the position of each child.
        QCOMPARE(Form.Children.size(), std::size_t(Order.size()));
        for (std::size_t I = 0; I < Form.Children.size(); ++I) {
            const TStoredObject& Switch = Form.Children[I];
            // The kind is taken from the name and then checked against the class, so the two
            // cannot drift apart in the demo.
            const bool Round = Switch.Name.startsWith(QStringLiteral("Round"));
            QCOMPARE(Switch.Name, Order[qsizetype(I)]);
            QCOMPARE(Switch.ClassName, Round ? QStringLiteral("TRoundDuoflip") : QStringLiteral("TDuoflip"));
            QVERIFY(Switch.Children.empty());

            // The expected names are put together in stored order: the common start, Enabled only
            // for a disabled switch, the common middle, then the properties that differ between
            // the two classes.
            QStringList Expected = {"Left", "Top", "Width", "Height", "OnColor", "OffColor", "EmbossedText"};
            if (Disabled.contains(Switch.Name))
                Expected << "Enabled";
            Expected << QStringList{"Font.Charset", "Font.Color", "Font.Height", "Font.Name", "Font.Style", "Checked",
                                    "OnText", "OffText", "SliderColor", "TabOrder"};
            Expected << (Round ? QStringList{"DisabledColor", "SliderWidth"}
                               : QStringList{"GlassColor", "GlassEffect", "UseThemes", "Radius", "Shadow"});
            QStringList Actual;
            for (const TStoredProperty& Property : Switch.Properties)
                Actual << Property.Name;
            QCOMPARE(Actual, Expected);

            // The tab order has to equal the position in the child list, so the first switch has 0
            // and the last 31.
            QCOMPARE(FindProperty(Switch, QStringLiteral("TabOrder"))->Value, TStoredValue(std::int32_t(I)));
            // Where Enabled is stored it must be False; switches without it have nothing to
            // compare.
            if (const TStoredProperty* Enabled = FindProperty(Switch, QStringLiteral("Enabled")))
                QCOMPARE(Enabled->Value, TStoredValue(false));
            QCOMPARE(FindProperty(Switch, QStringLiteral("Font.Charset"))->Value,
                     TStoredValue(TStoredIdent{QStringLiteral("DEFAULT_CHARSET")}));
        }

        // Index counts from 0 in the order checked above, so 24 is Duoflip13. The value is
        // returned as a copy, and the property must exist, since the pointer is followed without a
        // test.
        const auto Value = [&](int Index, const char* Property) { return FindProperty(Form.Children[std::size_t(Index)], QLatin1String(Property))->Value; };
        QCOMPARE(Value(24, "OffText"), TStoredValue(QStringLiteral("Closed")));   // Duoflip13
        QCOMPARE(Value(25, "OffText"), TStoredValue(QStringLiteral("Close")));    // Duoflip14
        QCOMPARE(Value(30, "Width"), TStoredValue(std::int32_t(124)));            // RoundDuoflip15
        // The text form stores this number in decimal, as 3253832.
        QCOMPARE(Value(27, "OnColor"), TStoredValue(std::int32_t(0x0031A648)));   // RoundDuoflip14
        QCOMPARE(Value(29, "OffColor"), TStoredValue(TStoredIdent{QStringLiteral("clBtnFace")})); // Duoflip16
        QCOMPARE(Value(22, "OnText"), TStoredValue(QStringLiteral(" ")));         // RoundDuoflip11

        // The text is exactly what the writer makes of it, and its binary form is stable.
        QCOMPARE(WriteTextForm(Form), Text);
        // The exact text comparison above comes first, so a difference found from here on comes
        // from the binary form and not from the layout of the demo file.
        const QByteArray Binary = WriteBinaryForm(Form);
        QCOMPARE(WriteBinaryForm(ReadBinaryForm(Binary)), Binary);
        // Goes all the way from the demo text through the binary form and back, so no value in the
        // demo may lose anything in binary.
        QCOMPARE(WriteTextForm(ReadBinaryForm(Binary)), Text);
    }
};

// The class is declared in a source file, so the moc output included after this line must stay
// below it: the generated code needs the full class definition.
DUOFLIP_TEST_MAIN(FormStreamTest)
#include "tst_formstream.moc"
