/*
 * Builds the text shown in the menu. descriptionLines gives a class's name, role, a stat summary
 * drawn from the authored values and the computed layout, and its paragraphs; factionLines reads a
 * plain text file of paragraphs. Both wrap paragraphs to the panel width with wrapped, separate
 * them with blank lines, refuse text longer than kMostLines and end with a line holding "#".
 */
#include "assetgen/ships/ship_texts.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>


namespace vx::assetgen::ships {

namespace {

constexpr std::size_t kPanelWidth = 46;  // characters per info-panel line
// Checked before the closing "#" is added, so a list may reach 60 lines with it.
constexpr std::size_t kMostLines = 59;

std::string number(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Sums the mounts over all four facings.
int mountCount(const std::array<std::vector<Mount>, 4>& groups) {
  int count = 0;
  for (const auto& group : groups) count += int(group.size());
  return count;
}

std::vector<std::string> statLines(const AuthoredShip& authored, const ShipLayout& layout) {
  std::vector<std::string> lines = {
      "Shields : " + number(authored.shields[0]) + " / " + number(authored.shields[1]) + " / " +
          number(authored.shields[2]) + " / " + number(authored.shields[3]),
      "Armour : " + number(authored.armour) + "    Hull : " + number(authored.hull),
      "Top speed : " + number(authored.maxSpeed) + "    Turn rate : " + std::to_string(authored.turnRate),
  };
  if (authored.hasTorpedoes)
    lines.push_back("Torpedo launchers : " + std::to_string(mountCount(layout.tubes)) + "    Warheads : " +
                    std::to_string(authored.torpedoes.stockSpecial + authored.torpedoes.stockStandard));
  if (authored.hasPulse) lines.push_back("Pulse cannons : " + std::to_string(mountCount(layout.cannons)));
  if (authored.hasBeams) lines.push_back("Beam emitters : " + std::to_string(layout.beams.size()));
  if (authored.cloak) lines.push_back("Cloaking device");
  return lines;
}

}  // namespace

// Greedy wrap on whitespace: with width 10, "aaa bbbb cc" gives "aaa bbbb" and "cc", since 8 + 1 +
// 2 exceeds 10. A word longer than the width stands alone on its line, unbroken.
std::vector<std::string> wrapped(const std::string& paragraph, std::size_t width) {
  std::vector<std::string> lines;
  std::istringstream words(paragraph);
  std::string line;
  for (std::string word; words >> word;) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::vector<std::string> descriptionLines(const AuthoredShip& authored, const ShipLayout& layout) {
  // Class name, role and a blank line come before the stats.
  std::vector<std::string> lines = {authored.className, authored.role, ""};
  for (auto& line : statLines(authored, layout)) lines.push_back(std::move(line));
  for (const auto& paragraph : authored.about) {
    // Every paragraph, the first included, is preceded by a blank line.
    lines.emplace_back();
    for (auto& line : wrapped(paragraph, kPanelWidth)) lines.push_back(std::move(line));
  }
  if (lines.size() > kMostLines) throw std::runtime_error(authored.source + ": the description is too long for the menu");
  lines.emplace_back("#");
  return lines;
}

std::vector<std::string> factionLines(const std::filesystem::path& contentFile) {
  std::ifstream in(contentFile);
  if (!in) throw std::runtime_error("cannot read " + contentFile.string());
  std::vector<std::string> lines;
  std::string paragraph;
  const auto flush = [&] {
    if (paragraph.empty()) return;
    // No blank line goes before the first paragraph.
    if (!lines.empty()) lines.emplace_back();
    for (auto& line : wrapped(paragraph, kPanelWidth)) lines.push_back(std::move(line));
    paragraph.clear();
  };
  for (std::string line; std::getline(in, line);) {
    // A line of only spaces or carriage returns ends the paragraph; a run of such lines still
    // gives one blank line, since flush does nothing on an empty paragraph.
    if (line.find_first_not_of(" \r") == std::string::npos) {
      flush();
      continue;
    }
    // Text lines are joined with spaces; a trailing carriage return counts as whitespace to the
    // word split in wrapped, so it drops out.
    paragraph += (paragraph.empty() ? "" : " ") + line;
  }
  flush();
  if (lines.size() > kMostLines) throw std::runtime_error(contentFile.string() + ": too long for the menu");
  lines.emplace_back("#");
  return lines;
}

}  // namespace vx::assetgen::ships
