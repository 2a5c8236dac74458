// The input fields on the scripted console: what they return and what the
// cells show while typing (the key script ends early) and after Return.
#include "screen/fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "support/screen_test.h"

namespace {

const std::string kEsc = "\x1B";

// The field of the draw entry: width 2, 1..49, default 12.
constexpr int kColumn = 30, kRow = 10, kMarker = 3, kDigits = 14;
// The marker takes the first three columns ("=>" or " >" and a blank), so the two digit places are
// columns 33 and 34. The test with four digits reuses these colours but sets its own width and
// bounds.
constexpr NumberFieldUse kDrawEntryField{.column = kColumn,
                                         .row = kRow,
                                         .width = 2,
                                         .colours = {.marker = kMarker, .digits = kDigits},
                                         .low = 1,
                                         .high = 49};
// The second value is the background, the third says whether the cell blinks. Equality compares
// whole cells, so a digit place in the right colour that still blinks fails its case.
constexpr CellColour kMarkerBlinking{kMarker, 0, true}, kMarkerSteady{kMarker, 0, false},
    kDigitsSteady{kDigits, 0, false};

// One key script and the state it must leave. With returns false the script runs out while the
// field still waits, and value is not looked at; with returns true a value of 0 stands for a field
// left by Esc, which cannot be mistaken for an entry because the range starts at 1.
struct NumberCase {
  const char* name;
  std::string keys;
  bool returns;
  int value;          // when it returns
  std::string shown;  // the marker and the digit places
  CellColour marker;  // of "=>" or " >"
  CellColour places;  // of the digit places
};

// The cases of a test share one backend and one console, so each case has to call Reset before it
// types its keys. What a field shows is read back from the console cells afterwards, which works
// both when it returned and when the script ended under it.
class Fields : public ScreenTest {
 protected:
  // A fresh screen and no keys left over from the case before.
  void Reset() {
    while (backend.KeysLeft() > 0) backend.NextKey();
    // A field leaves its digit colour set on the console, so the colour is put back before
    // clearing; otherwise a case would start from the one before it.
    console.SetForeground(7);
    console.ClearScreen();
  }
  // The colours of the len cells from (column, row) are all the given one.
  void ExpectColours(int column, int row, int len, CellColour expected) {
    for (int i = 0; i < len; ++i) EXPECT_EQ(ColourAt(column + i, row), expected) << "column " << column + i;
  }
  // Runs the field of the draw entry on the keys of each case: what it
  // returns (0 for nothing) and what it shows in which colours.
  void ExpectNumberCases(std::span<const NumberCase> cases, const std::function<std::optional<std::int16_t>()>& field) {
    // The field comes in as a callable so that NumberField with its default and SearchNumberField
    // without one go through the same checks.
    for (const NumberCase& c : cases) {
      SCOPED_TRACE(c.name);
      Reset();
      backend.Type(c.keys);
      std::int16_t value = -1;
      // RunUntilScriptEnd gives true when the keys ran out before the field was done, hence the
      // comparison with the negated flag. In that event the assignment never happens and value
      // keeps its -1.
      EXPECT_EQ(RunUntilScriptEnd([&] { value = field().value_or(0); }), !c.returns);
      if (c.returns) {
        EXPECT_EQ(value, c.value);
      }
      // Five cells are marker, blank and two places: "5\r" must read " > 5 ", with the unused
      // place blank.
      EXPECT_EQ(TextAt(kColumn, kRow, 5), c.shown);
      ExpectColours(kColumn, kRow, 2, c.marker);
      ExpectColours(kColumn + 3, kRow, 2, c.places);
      // The cell right after the last place must stay blank; a third digit that was not ignored,
      // as in "123", would show up here.
      EXPECT_EQ(TextAt(kColumn + 5, kRow, 1), " ");
    }
  }
};

TEST_F(Fields, FilterKeyTakesNameKeysAndDropsEveryOtherCodeSilently) {
  // The ends of the accepted ranges (0 and 9, a and z, A and Z), the two signs, and the three
  // control keys Return, Esc and Backspace.
  const std::string accepted = std::string("09azAZ-_") + "\r\x1B\b";
  for (char key : accepted) {
    SCOPED_TRACE(static_cast<int>(key));
    Reset();
    // Seven codes to be dropped come before the one to be taken, so a single FilterKey call has to
    // read eight keys. If it let one of the seven through, it would return that code and leave
    // keys behind.
    backend.Type(std::string(" .*\t\x7F\x84\x01") + key);  // blank, dot, star, Tab, Del, CP437 ä, Ctrl-A
    EXPECT_EQ(FilterKey(program.screen), key);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
  // An extended key is judged code by code: the 0 is dropped, the scan code
  // of Left (75) is the letter K.
  Reset();
  backend.Extended(75);
  EXPECT_EQ(FilterKey(program.screen), 'K');
  // Reset does not touch the beep count, so this covers every key dropped since the test began.
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(Fields, TextFieldReturnsTheEditedTextOrTheEscText) {
  constexpr int kColumn = 37, kRow = 14, kColour = 3;
  const std::string kDefault = "Zufallsz";
  const struct {
    const char* name;
    std::string keys;
    std::string result;
  } cases[] = {
      {"Return at once keeps the default", "\r", "Zufallsz"},
      {"first typed key replaces the whole default", "AB\r", "AB      "},
      {"lower case is kept as typed", "abc\r", "abc     "},
      {"Backspace first takes off the last character", "\b\r", "Zufalls "},
      {"Backspace first, then typing goes on at that cell", "\bX\r", "ZufallsX"},
      {"a full field ignores further characters", "ABCDEFGHIJ\r", "ABCDEFGH"},
      {"Backspace in a full field frees the last cell", "ABCDEFGHI\bZ\r", "ABCDEFGZ"},
      {"keys outside the set are ignored", "a.b c!\r", "abc     "},
      {"Esc at once", kEsc, kEsc},
      {"Esc after typing", "AB" + kEsc, kEsc},
      {"typed, erased and Return counts as cancelled", "x\b\r", kEsc},
      {"default erased to its first cell counts as cancelled", "\b\b\b\b\b\b\b\b\r", kEsc},
      {"Backspace at the first cell stays there", "x\b\b\bY\r", "Y       "},
      {"more Backspaces than cells, then typing", "\b\b\b\b\b\b\b\b\b\b\bQ-_9\r", "Q-_9    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    backend.Type(c.keys);
    EXPECT_EQ(TextField(program.screen, kColumn, kRow, kColour, kDefault).value_or(kEsc), c.result);  // kEsc: cancelled
    // Nothing left over means that ignored keys were read too, and that the field did not end
    // before the last key of the script.
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

// The whole default blinks as long as no key has edited it. The first edit or Return makes all
// eight cells steady, while Esc changes nothing on the screen, so it leaves whichever state it
// found.
TEST_F(Fields, TextFieldBlinksUntilTheFirstKeyAndStaysAsLastShown) {
  constexpr int kColumn = 37, kRow = 14, kColour = 3;
  const std::string kDefault = "Zufallsz";
  const struct {
    const char* name;
    std::string keys;
    bool returns;
    std::string shown;
    bool blinking;
  } cases[] = {
      {"before any key: the default blinks", "", false, "Zufallsz", true},
      {"after the first typed key: steady", "A", false, "A       ", false},
      {"after Backspace first: steady", "\b", false, "Zufalls ", false},
      {"full field while typing", "ABCDEFGHIJK", false, "ABCDEFGH", false},
      {"emptied while typing", "AB\b\b\b", false, "        ", false},
      {"Return at once: the default steady", "\r", true, "Zufallsz", false},
      {"Return after typing", "AB\r", true, "AB      ", false},
      {"Esc at once leaves it blinking", kEsc, true, "Zufallsz", true},
      {"Esc after typing leaves what was typed", "AB" + kEsc, true, "AB      ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    backend.Type(c.keys);
    // Esc counts as returning here, since the field ends by itself; only the cases without Return
    // or Esc run into the end of the script.
    EXPECT_EQ(RunUntilScriptEnd([&] { TextField(program.screen, kColumn, kRow, kColour, kDefault); }), !c.returns);
    EXPECT_EQ(TextAt(kColumn, kRow, 8), c.shown);
    ExpectColours(kColumn, kRow, 8, {kColour, 0, c.blinking});
    // This field has no marker, so the cells on both sides must stay blank even after surplus
    // Backspaces or characters.
    EXPECT_EQ(TextAt(kColumn - 1, kRow, 1), " ");
    EXPECT_EQ(TextAt(kColumn + 8, kRow, 1), " ");
  }
}

// The first Backspace drops the whole default here, unlike in TextField, where it takes off one
// character. That is why "\b\r" is refused instead of returning 1. A refusal empties the places as
// well, so in "67\r5\r" the 5 stands alone.
TEST_F(Fields, NumberFieldTakesTheDefaultOrATypedValueInRange) {
  // Three colour states follow each other: marker and default both blink before any key, only the
  // marker blinks during an entry, and after Return both are steady and "=>" has become " >". Esc
  // keeps the state it meets.
  const NumberCase cases[] = {
      {"before any key: marker and default blink", "", false, 0, "=> 12", kMarkerBlinking, kMarkerBlinking},
      {"Return at once takes the default", "\r", true, 12, " > 12", kMarkerSteady, kDigitsSteady},
      {"typing one digit", "5", false, 0, "=> 5 ", kMarkerBlinking, kDigitsSteady},
      {"one digit and Return", "5\r", true, 5, " > 5 ", kMarkerSteady, kDigitsSteady},
      {"lowest and highest", "1\r", true, 1, " > 1 ", kMarkerSteady, kDigitsSteady},
      {"highest", "49\r", true, 49, " > 49", kMarkerSteady, kDigitsSteady},
      {"a leading zero", "07\r", true, 7, " > 07", kMarkerSteady, kDigitsSteady},
      {"67 is refused: blank places, waiting", "67\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"after a refusal typing starts afresh", "67\r5\r", true, 5, " > 5 ", kMarkerSteady, kDigitsSteady},
      {"0 is refused", "0\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"50 is refused", "50\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"a third digit is ignored", "123", false, 0, "=> 12", kMarkerBlinking, kDigitsSteady},
      {"a third digit is ignored up to Return", "345\r", true, 34, " > 34", kMarkerSteady, kDigitsSteady},
      {"Backspace takes off the last digit", "34\b", false, 0, "=> 3 ", kMarkerBlinking, kDigitsSteady},
      {"Backspace, then a new digit", "34\b8\r", true, 38, " > 38", kMarkerSteady, kDigitsSteady},
      {"Backspace first starts an empty entry", "\b\b", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"Backspace before any digit does nothing", "\b\b\b7\r", true, 7, " > 7 ", kMarkerSteady, kDigitsSteady},
      {"Return before any digit is refused", "\b\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"Return after erasing every digit is refused", "4\b\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"other keys are ignored", "x4 y.2\r", true, 42, " > 42", kMarkerSteady, kDigitsSteady},
      {"an arrow key is ignored", std::string{'\0', 72, '9', '\r'}, true, 9, " > 9 ", kMarkerSteady, kDigitsSteady},
      {"Esc at once", kEsc, true, 0, "=> 12", kMarkerBlinking, kMarkerBlinking},
      {"Esc after a digit", "4" + kEsc, true, 0, "=> 4 ", kMarkerBlinking, kDigitsSteady},
      {"Esc in a full field", "44" + kEsc, true, 0, "=> 44", kMarkerBlinking, kDigitsSteady},
      {"Esc after a refusal", "67\r" + kEsc, true, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
  };
  ExpectNumberCases(cases, [&] { return NumberField(program.screen, kDrawEntryField, 12); });
}

// This looks at the colour the console will write with next, not at the cells. After Esc at once
// the default of NumberField still blinks on the screen, yet text written afterwards must not
// blink.
TEST_F(Fields, EscLeavesTheDigitColourSteady) {
  const struct {
    const char* name;
    bool search;
    std::string keys;
  } cases[] = {
      {"NumberField, Esc at once", false, kEsc},
      {"NumberField, Esc after a digit", false, "4" + kEsc},
      {"NumberField, Esc after a refusal", false, "67\r" + kEsc},
      {"SearchNumberField, Esc at once", true, kEsc},
      {"SearchNumberField, Esc after digits", true, "12" + kEsc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    backend.Type(c.keys);
    const std::int16_t value = (c.search ? SearchNumberField(program.screen, kDrawEntryField)
                                         : NumberField(program.screen, kDrawEntryField, 12))
                                   .value_or(0);  // 0: cancelled
    EXPECT_EQ(value, 0);
    EXPECT_EQ(console.Foreground(), kDigits);
    EXPECT_FALSE(console.Blinking());
  }
}

TEST_F(Fields, FourDigitNumberFieldForDrawNumbers) {
  const struct {
    const char* name;
    // The bounds differ from case to case. With 100 to 50 no typed number could be accepted, so
    // the 50 that comes back shows that an untouched default is not checked against the range.
    std::int16_t low, high, defaultValue;
    std::string keys;
    bool returns;
    int value;
    std::string shown;
  } cases[] = {
      {"a short default is followed by blinking blanks", 1, 3000, 1, "", false, 0, "=> 1   "},
      {"Return takes the short default", 1, 3000, 1, "\r", true, 1, " > 1   "},
      {"a default of four digits", 11, 3000, 3000, "", false, 0, "=> 3000"},
      {"Return takes the default even outside the range", 100, 50, 50, "\r", true, 50, " > 50  "},
      {"below the lower bound is refused", 11, 3000, 3000, "10\r", false, 0, "=>     "},
      {"the lower bound itself", 11, 3000, 3000, "11\r", true, 11, " > 11  "},
      {"a fifth digit is ignored", 1, 3000, 3000, "29995\r", true, 2999, " > 2999"},
      {"above the higher bound is refused, then typed again", 1, 3000, 1, "3001\r3000\r", true, 3000, " > 3000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    backend.Type(c.keys);
    // Four places make the field seven cells wide with its marker, which is the length compared
    // below. "29995\r" fills them with 2999 and drops the last 5.
    const NumberFieldUse field{
        .column = kColumn, .row = kRow, .width = 4, .colours = kDrawEntryField.colours, .low = c.low, .high = c.high};
    std::int16_t value = -1;
    EXPECT_EQ(RunUntilScriptEnd([&] { value = NumberField(program.screen, field, c.defaultValue).value_or(0); }),
              !c.returns);
    if (c.returns) {
      EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(TextAt(kColumn, kRow, 7), c.shown);
    // Before any key the blinking has to cover the blanks behind a short default too: for "=> 1
    // " all seven cells blink.
    if (c.keys.empty()) ExpectColours(kColumn, kRow, 7, kMarkerBlinking);
  }
}

// Without a default there is nothing to blink in the digit places, so they are steady from the
// start, and Return has nothing to accept until a digit is typed. In "\b1\b\b4\r" the first and
// third Backspace find no digit and do nothing, so the result is 4.
TEST_F(Fields, SearchNumberFieldStartsEmptyAndRefusesReturnAlone) {
  const NumberCase cases[] = {
      {"before any key: empty places", "", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"Return alone is refused", "\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"7 and Return", "7\r", true, 7, " > 7 ", kMarkerSteady, kDigitsSteady},
      {"0 is refused and the field empties", "0\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"50 is refused and the field empties", "50\r", false, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"after a refusal typing starts afresh", "50\r7\r", true, 7, " > 7 ", kMarkerSteady, kDigitsSteady},
      {"a third digit is ignored", "123\r", true, 12, " > 12", kMarkerSteady, kDigitsSteady},
      {"Backspace before any digit does nothing", "\b1\b\b4\r", true, 4, " > 4 ", kMarkerSteady, kDigitsSteady},
      {"other keys are ignored", "a-4\r", true, 4, " > 4 ", kMarkerSteady, kDigitsSteady},
      {"Esc at once", kEsc, true, 0, "=>   ", kMarkerBlinking, kDigitsSteady},
      {"Esc after digits", "12" + kEsc, true, 0, "=> 12", kMarkerBlinking, kDigitsSteady},
  };
  ExpectNumberCases(cases, [&] { return SearchNumberField(program.screen, kDrawEntryField); });
}

}  // namespace
