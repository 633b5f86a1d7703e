/*
 * Runs the three text fields each tick. Clicks and Tab move the focus, and the tick's typed text
 * and a throttled Backspace edit the focused field. Drawing outlines each visible field and shows
 * its text and a blinking caret. Focus is a flag on each field; when no visible field holds it,
 * the first visible one takes it.
 */
#include "frontend/edit_fields.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace vx {

namespace {

// The caret is on for 16 ticks, then off for 16.
constexpr int kCaretBlinkTicks = 16;

// An unfocused field keeps a faint outline, so it can be found on a black screen.
TColor dimmed(TColor colour) { return rgbColor(redOf(colour) / 3, greenOf(colour) / 3, blueOf(colour) / 3); }

std::array<EditField*, 3> fields(TForm1& form) { return {&form.UserEdit, &form.PasswordEdit, &form.Edit1}; }

bool contains(const EditField& field, int x, int y) {
  return x >= field.left && x < field.left + field.width && y >= field.top && y < field.top + field.height;
}

// Every other field is unfocused, hidden ones included; a null choice clears every flag.
void focus(TForm1& form, EditField* chosen) {
  for (EditField* field : fields(form)) field->focused = field == chosen;
}

// Falls back to the first visible field and moves the focus there, so typing never lands in a
// hidden field; null only when no field is visible.
EditField* focusedField(TForm1& form) {
  for (EditField* field : fields(form))
    if (field->visible && field->focused) return field;
  for (EditField* field : fields(form))
    if (field->visible) {
      focus(form, field);
      return field;
    }
  return nullptr;
}

void focusNextVisible(TForm1& form) {
  const auto all = fields(form);
  // When no field is visible, find gives index 3 and the loop finds nothing to focus.
  const auto current = std::size_t(std::ranges::find(all, focusedField(form)) - all.begin());
  for (std::size_t step = 1; step <= all.size(); ++step) {
    EditField* next = all[(current + step) % all.size()];
    if (next->visible) return focus(form, next);
  }
}

void moveFocus(TForm1& form) {
  if (form.LeftClick)
    for (EditField* field : fields(form))
      if (field->visible && contains(*field, form.MouseX, form.MouseY)) focus(form, field);
  if (form.Delays.editTab) --form.Delays.editTab;
  // Holding Tab moves the focus once every 6 ticks, not every tick.
  if (form.Input.key(Key::Tab) && !form.Delays.editTab) {
    form.Delays.editTab = 6;
    focusNextVisible(form);
  }
}

int typeInto(EditField& field, const std::string& typed, bool backspace) {
  int changes = 0;
  if (backspace && !field.text.empty()) {
    field.text.pop_back();
    ++changes;
  }
  for (char c : typed) {
    // Control characters are dropped.
    if (static_cast<unsigned char>(c) < 32) continue;
    // Only a printable character clears a select-on-focus field; Backspace alone trims its old
    // text and leaves the flag set.
    if (field.selectOnFocus) {
      field.text.clear();
      field.selectOnFocus = false;
    }
    // Characters past maxLength are dropped and not counted as changes.
    if (int(field.text.size()) >= field.maxLength) continue;
    field.text += field.lowerCase ? char(std::tolower(static_cast<unsigned char>(c))) : c;
    ++changes;
  }
  return changes;
}

}  // namespace

int editFieldsTick(TForm1& form) {
  moveFocus(form);
  const std::string typed = form.Input.takeText();
  // A held Backspace deletes on ticks 0, 4, 8 and so on: the delay is set to 4 and drops by one in
  // the same tick.
  const bool backspace = form.Input.key(Key::Backspace) && !form.Delays.editBackspace;
  if (backspace) form.Delays.editBackspace = 4;
  if (form.Delays.editBackspace) --form.Delays.editBackspace;
  EditField* field = focusedField(form);
  return field ? typeInto(*field, typed, backspace) : 0;
}

void drawEditFields(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  // The caller's font, brush and pen are left as they were.
  const CanvasFont font = canvas.font;
  const CanvasBrush brush = canvas.brush;
  const CanvasPen pen = canvas.pen;
  const bool caretOn = (form.loop.ticks() / kCaretBlinkTicks) % 2 == 0;
  for (EditField* field : fields(form)) {
    if (!field->visible) continue;
    canvas.brush = {colors::black, BrushStyle::Solid};
    canvas.pen = {field->focused ? field->textColor : dimmed(field->textColor), 1};
    canvas.rectangle(field->left, field->top, field->left + field->width, field->top + field->height);
    canvas.font = {"haettenschweiler", field->fontSize, field->textColor, false, false};
    const std::string shown = field->masked ? std::string(field->text.size(), '*') : field->text;
    // The text is centred vertically, using the height of "Ag" as the line height.
    const int textTop = field->top + (field->height - canvas.textHeight("Ag")) / 2;
    canvas.textOut(field->left + 4, textTop, shown);
    if (field->focused && caretOn) {
      // The caret sits just past the shown text, so in a masked field it follows the asterisks.
      const int caretX = field->left + 5 + canvas.textWidth(shown);
      canvas.pen = {field->textColor, 1};
      canvas.line(caretX, textTop + 2, caretX, textTop + canvas.textHeight("Ag") - 2);
    }
  }
  canvas.font = font;
  canvas.brush = brush;
  canvas.pen = pen;
  canvas.release();
}

}  // namespace vx
