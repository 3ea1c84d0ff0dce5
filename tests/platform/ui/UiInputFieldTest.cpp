/*
 * Types into input fields, sets their text from code, and compares the kept text, the displayed
 * text and the order of events. MakeField attaches four listeners that append to one shared list,
 * which tests clear between stages so that a comparison covers a single stage. Typing focuses the
 * field first, then filters the characters, then reports a change if the text differs. Submitting,
 * deactivating, hiding or selecting something else closes the focus period with endEdit followed
 * by deselect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "tests/support/EngineTest.h"

namespace {
using engine::GameObject;
using ui::InputField;
using ContentType = ui::InputField::ContentType;

class UiInputField : public testing_support::EngineTest {
 protected:
  // Every event of the fields made here, as "name.event:text". A member, so a field still
  // focused when the engine shuts down reports into live storage.
  std::vector<std::string> events;

  InputField* MakeField(const std::string& name, ContentType type = ContentType::Standard) {
    auto* field = GameObject::Create(name)->AddComponent<InputField>();
    field->contentType = type;
    // Both lambdas hold their own copy of the name, because the parameter may refer to a temporary
    // string that is gone once MakeField returns. The event label is kept as a bare pointer, which
    // works because the callers pass string literals. A change to "ab" in the field "Name" is
    // stored as "Name.changed:ab".
    auto record = [this, name](const char* what) {
      return
          [this, name, what](const std::string& text) { events.push_back(name + "." + what + ":" + text); };
    };
    field->onSelect.AddListener(record("select"));
    field->onValueChanged.AddListener(record("changed"));
    field->onEndEdit.AddListener(record("endEdit"));
    field->onDeselect.AddListener(record("deselect"));
    return field;
  }
};

TEST_F(UiInputField, TypingIsValidatedByContentType) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* kept;
  };
  // Each character is judged against what has been accepted so far, so the same character can pass
  // in one place and fail in another. A minus passes only as the first character of a number, and
  // a second decimal point is dropped. In "d''arc  ' x" the second apostrophe goes, one space
  // stays, the apostrophe and space after it go, and x starts a new word as a capital.
  const Case cases[] = {
      {ContentType::Standard, "Hello, world! 42", "Hello, world! 42"},
      {ContentType::Autocorrected, "teh cat", "teh cat"},
      {ContentType::IntegerNumber, "-12a3", "-123"},
      {ContentType::IntegerNumber, "12-3", "123"},
      {ContentType::IntegerNumber, "--7", "-7"},
      {ContentType::IntegerNumber, "1.5", "15"},
      {ContentType::DecimalNumber, "-3.1.4x", "-3.14"},
      {ContentType::DecimalNumber, ".5", ".5"},
      {ContentType::Pin, "-12a34", "1234"},
      {ContentType::Alphanumeric, "ab_c 12\xC3\xA9!", "abc12"},
      {ContentType::Name, "jOHN  o'neil", "John O'neil"},
      {ContentType::Name, " ann-marie", "Annmarie"},
      {ContentType::Name, "d''arc  ' x", "D'arc X"},
      {ContentType::Name, "zo\xC3\xAB", "Zo\xC3\xAB"},
      {ContentType::EmailAddress, "Jo hn@@x..com", "John@x.com"},
      {ContentType::EmailAddress, "a+b_c@d-e.org", "a+b_c@d-e.org"},
      {ContentType::Password, "p@ss word", "p@ss word"},
      {ContentType::Custom, "anything goes", "anything goes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    InputField* field = MakeField("Field", c.type);
    // Type returns true even when some characters are filtered out; the result says that the field
    // took the input, not that all of it was kept.
    EXPECT_TRUE(field->Type(c.typed));
    EXPECT_EQ(field->text(), c.kept);
  }
}

TEST_F(UiInputField, CustomValidatorDecidesEachCharacter) {
  InputField* field = MakeField("Code", ContentType::Custom);
  // The validator receives the text accepted so far and the next character, and returns the
  // character to store or 0 to drop it. From "ab0cdef" it stores A and B, drops the zero, stores C
  // and D, then refuses e and f because four characters are already held.
  field->customValidator = [](std::u32string_view accepted, char32_t next) -> char32_t {
    if (accepted.size() >= 4 || next == '0') return 0;
    return next >= 'a' && next <= 'z' ? next - 'a' + 'A' : next;
  };
  field->Type("ab0cdef");
  EXPECT_EQ(field->text(), "ABCD");
}

TEST_F(UiInputField, CodeSetsTextThroughTheSameValidation) {
  InputField* field = MakeField("Amount", ContentType::IntegerNumber);
  field->characterLimit = 3;
  // The limit counts accepted characters, so the dropped x uses up none of the three places. The
  // whole assignment raises a single change event, and no select event since the field is never
  // focused.
  field->SetText("x12345");
  EXPECT_EQ(field->text(), "123");
  EXPECT_FALSE(field->isFocused()) << "setting from code does not focus";
  EXPECT_EQ(events, (std::vector<std::string>{"Amount.changed:123"}));
}

TEST_F(UiInputField, CharacterLimitCountsCharactersNotBytes) {
  InputField* field = MakeField("Nickname");
  field->characterLimit = 3;
  field->Type("abcdef");
  EXPECT_EQ(field->text(), "abc");
  // Typing replaces the earlier "abc" instead of adding to it. Each of these characters takes
  // three bytes, so the limit of 3 keeps nine bytes and drops the fourth character whole, never
  // cutting inside a sequence.
  field->Type("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86");  // four CJK characters
  EXPECT_EQ(field->text(), "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
  // A limit of 0 means no limit, not an empty field.
  field->characterLimit = 0;
  field->Type("abcdef");
  EXPECT_EQ(field->text(), "abcdef");
}

TEST_F(UiInputField, MalformedUtf8IsReplacedNotPassedOn) {
  InputField* field = MakeField("Chat");
  // One replacement for the stray byte and one for the cut-short character.
  field->Type(
      "a\xFF"
      "b\xE6\x97");
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character. The literals are split before
  // b because b is a hex digit and would otherwise be read as part of the preceding escape.
  EXPECT_EQ(field->text(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST_F(UiInputField, ReadOnlyIgnoresTypingButNotCode) {
  InputField* field = MakeField("Id");
  field->readOnly = true;
  // Typing is refused, yet the attempt still focuses the field, which is why a select event with
  // empty text comes before the change made from code.
  EXPECT_FALSE(field->Type("hacked"));
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->isFocused()) << "a read-only field can still be focused, to copy from";
  field->SetText("PLAYER-7");
  EXPECT_EQ(field->text(), "PLAYER-7");
  EXPECT_EQ(events, (std::vector<std::string>{"Id.select:", "Id.changed:PLAYER-7"}));
}

TEST_F(UiInputField, PasswordAndPinAreMaskedPerCharacter) {
  struct Case {
    ContentType type;
    const char* typed;
    const char* shown;
  };
  // The mask has one asterisk per character, not per byte: the accented word is six bytes long but
  // shows five asterisks.
  const Case cases[] = {
      {ContentType::Password, "h\xC3\xA9llo", "*****"},
      {ContentType::Pin, "1234", "****"},
      {ContentType::Standard, "h\xC3\xA9llo", "h\xC3\xA9llo"},
      {ContentType::Password, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    InputField* field = MakeField("Secret", c.type);
    field->SetText(c.typed);
    EXPECT_EQ(field->DisplayText(), c.shown);
    EXPECT_EQ(field->text(), c.typed) << "only the display is masked";
  }
}

TEST_F(UiInputField, EventsFollowTheFocusPeriod) {
  InputField* field = MakeField("Name");
  field->Type("ab");
  // The same text again is no change and raises nothing. The select event carries the text as it
  // was before typing, hence its empty value.
  field->Type("ab");
  field->Type("abc");
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(field->Submit());
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(events, (std::vector<std::string>{"Name.select:", "Name.changed:ab", "Name.changed:abc",
                                              "Name.endEdit:abc", "Name.deselect:abc"}));

  events.clear();
  // Submitting an unfocused field still reports endEdit, but there is no deselect because nothing
  // was focused. Deactivating it in that state reports nothing at all.
  field->Submit();
  EXPECT_EQ(events, (std::vector<std::string>{"Name.endEdit:abc"})) << "no focus period to close";
  events.clear();
  field->DeactivateInputField();
  EXPECT_TRUE(events.empty());
}

TEST_F(UiInputField, WithoutNotifySetsTextSilently) {
  InputField* field = MakeField("Name");
  field->SetTextWithoutNotify("quiet");
  EXPECT_EQ(field->text(), "quiet");
  // This call does notify on a change, but the text is already "quiet", so the event list stays
  // empty.
  field->SetText("quiet");
  EXPECT_TRUE(events.empty());
}

TEST_F(UiInputField, FocusingAnotherFieldEndsTheFirstOnesEdit) {
  auto* eventSystem = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  InputField* user = MakeField("User");
  InputField* pass = MakeField("Pass", ContentType::Password);
  user->Type("kim");
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), user->gameObject());
  events.clear();

  // The first field must finish before the second one starts, so a listener for Pass.select can
  // rely on User's edit being complete.
  EXPECT_TRUE(pass->ActivateInputField());
  EXPECT_EQ(events, (std::vector<std::string>{"User.endEdit:kim", "User.deselect:kim", "Pass.select:"}));
  EXPECT_FALSE(user->isFocused());
  EXPECT_TRUE(pass->isFocused());
  EXPECT_EQ(eventSystem->currentSelectedGameObject(), pass->gameObject());

  events.clear();
  // Clearing the selection in the event system ends the edit just as moving to another field does.
  eventSystem->SetSelectedGameObject(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"Pass.endEdit:", "Pass.deselect:"}));
}

TEST_F(UiInputField, SubmittedFieldThatStaysSelectedCanBeTypedIntoAgain) {
  GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
  InputField* chat = MakeField("Chat");
  chat->Type("hi");
  // Submitting ends the focus period but leaves the object selected in the event system. Typing
  // again must therefore reopen focus even though the selection does not change, and the new
  // select event carries the old text "hi".
  chat->Submit();
  events.clear();
  EXPECT_TRUE(chat->Type("again"));
  EXPECT_EQ(events, (std::vector<std::string>{"Chat.select:hi", "Chat.changed:again"}));
}

TEST_F(UiInputField, UnusableFieldTakesNoInput) {
  InputField* locked = MakeField("Locked");
  locked->interactable = false;
  InputField* hidden = MakeField("Hidden");
  hidden->gameObject()->SetActive(false);
  for (InputField* field : {locked, hidden}) {
    SCOPED_TRACE(field->gameObject()->name());
    EXPECT_FALSE(field->Type("x"));
    EXPECT_FALSE(field->ActivateInputField());
    // An unfocused but usable field accepts a submit and reports endEdit; here the call is refused
    // and no event is raised.
    EXPECT_FALSE(field->Submit());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(UiInputField, HidingAFocusedFieldEndsItsEdit) {
  InputField* field = MakeField("Search");
  field->Type("sword");
  events.clear();
  // Deactivating the object must close the edit at once, or the listeners would never learn the
  // final text "sword".
  field->gameObject()->SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(events, (std::vector<std::string>{"Search.endEdit:sword", "Search.deselect:sword"}));
}

}  // namespace
