/*
 * Runs one login attempt from the typed user name and password, and chooses one of three paths. An
 * existing profile is checked against its stored password. A reserved login writes fixed profile
 * files. An unknown, unreserved name creates a new profile. Each path shows a sequence of messages
 * beside the fields. After each message the frame is redrawn and flipped, a sound plays, and the
 * thread sleeps, so the whole sequence blocks the loop. A granted login ends in enterProfile,
 * which reads the prestige and settings back into the form and moves to FrontEndState 3. An unsafe
 * name, or a DataError thrown anywhere in the attempt, becomes a red refusal with a notice.
 */
#include "frontend/login_attempt.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/login_screen.h"
#include "frontend/menu_layout.h"
#include "frontend/profile_password.h"
#include "frontend/profile_store.h"
#include "frontend/reserved_logins.h"
#include "platform/data_error.h"
#include "platform/safe_file_name.h"
#include "platform/text_file.h"
#include "state/check_value.h"

namespace vx {

namespace {

constexpr TColor kMessageOrange = 4227327;
constexpr int kLoginFontSize = 20;
constexpr TColor kRefusalRed = 255;
constexpr int kMessageX = 550;
// Message rows: the first check uses row 1, the second message uses row 2, a denial uses row 3 and
// a grant uses row 4.
constexpr int kLine1 = 300, kLine2 = 338, kLine3 = 377, kLine4 = 415;
// Pauses after each message in ms. Steps take 0.8 s, a grant or denial 2 s, and a refusal 1 s.
constexpr int kStepMs = 800, kVerdictMs = 2000, kRefusalMs = 1000;

struct Message {
  std::string text;
  int y;
  const char* sound;
  int sleepMs;
  TColor colour = kMessageOrange;
};

const Message kChecking{"CHECKING DATABASE", kLine1, "Beep", kStepMs};
const Message kConfirming{"CONFIRMING PASSWORD", kLine2, "Beep", kStepMs};
const Message kGranted{"ACCESS GRANTED", kLine4, "Confirm", kVerdictMs};
const Message kDenied{"ACCESS DENIED", kLine3, "Notavailable", kVerdictMs, kRefusalRed};

// The login font's size, made smaller where our face is too wide for some
// message of the sequence to fit between x 550 and the frame.
int fittingSize(Canvas& canvas, std::initializer_list<Message> messages) {
  // The search tries sizes 20 down to 10. If none of these fits, the loop stops at 9 without
  // measuring it.
  constexpr int kRightMargin = 8, kSmallestSize = 9;
  // This is the horizontal space from the message column to 8 pixels inside the frame's right
  // edge.
  const int room = menu::kLoginInterior.right() - kRightMargin - kMessageX;
  int size = kLoginFontSize;
  for (; size > kSmallestSize; --size) {
    canvas.font.size = size;
    // The first size at which every message fits wins, so one size serves the whole sequence.
    if (std::ranges::all_of(messages, [&](const Message& m) { return canvas.textWidth(m.text) <= room; })) break;
  }
  // The font is restored to 20 so that measuring leaves the canvas as it was found.
  canvas.font.size = kLoginFontSize;
  return size;
}

// Each message appears, sounds at full volume, and stays a while before the next.
void showMessages(TForm1& form, std::initializer_list<Message> messages) {
  Canvas& canvas = form.Draw.canvas();
  const int size = fittingSize(canvas, messages);
  for (const Message& message : messages) {
    // The font is set again on each pass because the reset below restores the login size after
    // each message.
    canvas.font.size = size;
    canvas.font.color = message.colour;
    canvas.textOut(kMessageX, message.y, message.text);
    // The reset means prekreslilogin draws its labels in the normal login font and colour. Earlier
    // messages stay on the back surface, so the sequence builds up line by line.
    canvas.font.size = kLoginFontSize;
    canvas.font.color = kMessageOrange;
    prekreslilogin(form);
    form.DXWaveList1.play(message.sound, 0);
    form.loop.sleep(message.sleepMs);
  }
}

const std::string& userName(const TForm1& form) { return form.UserEdit.text; }

// The values a login takes from the profile's prestige and settings files.
struct ProfileValues {
  // Only prestige[0..2] and settings[0..1] are read by enterProfile.
  std::vector<int> prestige, settings;
};

ProfileValues readProfile(const TForm1& form) {
  // The two files are read before any message is shown wherever this is called. A DataError thrown
  // here therefore ends the attempt before ACCESS GRANTED appears.
  return {readProfileValues(form, userName(form), ProfileFile::Prestige),
          readProfileValues(form, userName(form), ProfileFile::Settings)};
}

// The profile becomes the active one and the main menu opens.
void enterProfile(TForm1& form, const ProfileValues& values) {
  form.Prestige = values.prestige[0];
  form.PrestigeCheck = values.prestige[1];
  form.EnemyRating = values.prestige[2];
  // The prestige kept is whatever validated returns for the stored value and its check value. That
  // result also becomes StandingPrestige, which chooseLoadingQuote compares later.
  form.Prestige = validated(form.Prestige, form.PrestigeCheck);
  form.StandingPrestige = form.Prestige;
  form.SoundLevel = byte(values.settings[0]);
  form.EffectsLevel = byte(values.settings[1]);
  form.DXWaveList1.play("Confirm", 0);
  // With the login pieces cleared, prekreslilogin draws none of them, because it caps the loop at
  // the list's count.
  form.ImageListLogin.clear();
  form.FrontEndState = 3;
}

// The four per-profile files as a profile starts them.
void writeProfileFiles(const TForm1& form, const std::vector<int>& prestige, const std::vector<int>& settings) {
  // The budget and stats files always start from the new-profile values. Only prestige and
  // settings come from the caller.
  writeProfileValues(form, userName(form), ProfileFile::Prestige, prestige);
  writeProfileValues(form, userName(form), ProfileFile::Budget, newProfileValues(ProfileFile::Budget));
  writeProfileValues(form, userName(form), ProfileFile::Settings, settings);
  writeProfileValues(form, userName(form), ProfileFile::Stats, newProfileValues(ProfileFile::Stats));
}

// In the profile list, or on disk: a profile beyond the list's 50 names must
// not be created afresh over its own files.
bool profileExists(const TForm1& form) {
  // List entries are compared as upper-cased file names with ".dat" added, so "Ann" matches
  // "ANN.DAT".
  const std::string wanted = upperCase(userName(form) + ".dat");
  // ProfileList is 1-based up to ProfileCount.
  for (int i = 1; i <= form.ProfileCount; ++i)
    if (upperCase(form.ProfileList[i]) == wanted) return true;
  return form.userFiles.find(profileFilePath(userName(form))).has_value();
}

void existingProfileLogin(TForm1& form) {
  TextReader profile = TextReader::open(form.userFiles, profileFilePath(userName(form)));
  // A wrong password shows the denial sequence and stops, with no file written and the screen
  // unchanged.
  if (decodePassword(profile) != form.PasswordEdit.text) {
    showMessages(form, {kChecking, kConfirming, kDenied});
    return;
  }
  const ProfileValues values = readProfile(form);
  showMessages(form, {kChecking, kConfirming, kGranted});
  // The second line is "0" when CreditOrder is non-zero and "1" otherwise.
  writeUserFile(form, kLastUserFile, {userName(form), form.CreditOrder != 0 ? "0" : "1"});
  enterProfile(form, values);
}

void reservedLoginAttempt(TForm1& form, const ReservedLogin& login) {
  constexpr int kReservedPrestige = 8000000;
  showMessages(form, {kChecking,
                      {"WELCOME CREATOR", kLine2, "Beep", kStepMs},
                      {std::string(login.name), kLine3, "Beep", kStepMs},
                      kGranted});
  // Prestige 8000000 with its check value, then two zeros, and settings {1, 1}. These files are
  // rewritten on every reserved login.
  writeProfileFiles(form, {kReservedPrestige, checkValue(kReservedPrestige), 0, 0}, {1, 1});
  // The files just written are read back, so the values pass through the same validation as any
  // other profile.
  enterProfile(form, readProfile(form));
}

void createProfile(TForm1& form) {
  showMessages(form, {kChecking,
                      {"CREATING PROFILE", kLine2, "Beep", kStepMs},
                      {"ENSIGN " + upperCase(userName(form)), kLine3, "Beep", kStepMs},
                      kGranted});
  std::vector<std::string> profile = {userName(form)};
  // The profile file holds the name on its first line, followed by the encoded password lines.
  for (std::string& line : encodePassword(form.PasswordEdit.text)) profile.push_back(std::move(line));
  writeUserFile(form, profileFilePath(userName(form)), profile);
  // Unlike an existing login, this writes only the name here, with no second line.
  writeUserFile(form, kLastUserFile, {userName(form)});
  writeProfileFiles(form, newProfileValues(ProfileFile::Prestige), newProfileValues(ProfileFile::Settings));
  // The values are read back from the new files rather than taken from memory.
  enterProfile(form, readProfile(form));
}

void refuse(TForm1& form, const std::string& headline, const std::string& notice) {
  form.LoginNotice = notice;
  showMessages(form, {{headline, kLine3, "Notavailable", kRefusalMs, kRefusalRed}});
}

void runLogin(TForm1& form) {
  // The order matters. A name with a profile always logs in as that profile, even if it is
  // reserved. A reserved name with the wrong password matches nothing here, so no message is shown
  // and no profile is made.
  if (profileExists(form)) {
    existingProfileLogin(form);
  } else if (const auto login = reservedLogin(userName(form), form.PasswordEdit.text)) {
    reservedLoginAttempt(form, *login);
  } else if (!isReservedName(userName(form))) {
    createProfile(form);
  }
}

}  // namespace

void useLoginFont(TForm1& form) {
  Canvas& canvas = form.Draw.canvas();
  canvas.font = {"haettenschweiler", kLoginFontSize, kMessageOrange, false, false};
  canvas.brush = {colors::black, BrushStyle::Solid};
}

void loginAttempt(TForm1& form) {
  // Clearing the notice first removes any earlier refusal, whether or not this attempt succeeds.
  form.LoginNotice.clear();
  // The name check runs before any file access, because the name becomes part of file paths.
  if (!isSafeFileName(userName(form))) {
    refuse(form, "INVALID USER NAME",
           "A user name becomes a file name: leave out < > : \" / \\ | ? *, blanks or dots at either end, "
           "and device names such as CON.");
    return;
  }
  try {
    runLogin(form);
  } catch (const DataError& error) {
    // The text of the DataError becomes the notice shown under the frame.
    refuse(form, "PROFILE UNREADABLE", error.what());
  }
}

}  // namespace vx
