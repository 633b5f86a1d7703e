/*
 * Holds the loading screen's 31 quotations and picks one per battle. loadingQuote turns a 1-based
 * index into a table entry, and chooseLoadingQuote stores such an index in QuoteIndex. The table's
 * first kOpenQuoteCount entries come first, so widening the draw to kQuoteCount adds only the
 * trailing entries. The standing prestige of the active profile decides which of the two ranges is
 * drawn from. That prestige is set at login.
 */
#include "frontend/loading_quotes.h"

#include <array>

namespace vx {

namespace {

// Entries 1..27 are open to every profile; 28..31 only to fleet admirals.
constexpr std::array<LoadingQuote, kQuoteCount> kQuotes = {{
    // The Concord Fleet
    {"\"A shield is a promise. Keep it whole, and your crew comes home.\"", "",
     "Admiral Tesra Vannel,", "first Warden of the Concord Fleet Academy"},
    {"\"We stand as a hundred worlds, or we fall as a hundred worlds.", "There is no third way to read the Charter.\"",
     "Chancellor Oren Halvaste", ""},
    {"\"Never fly alone. The void is patient, and it only needs you once.\"", "",
     "Commodore Ysolde Marrin", ""},
    {"\"Their cloaks hide a ship. They do not hide the hole it leaves in the stars.\"", "",
     "Captain Jorund Pell,", "sensor officer aboard the Meridian"},
    {"\"Fire the quantum warheads when their shield falters, not a heartbeat before.", "A torpedo wasted is a friend you could not save.\"",
     "Concord gunnery manual, first page", ""},
    // The Kharesh Warhost
    {"\"The clan lord who counts his enemies has already begun to fear them.\"", "",
     "Warlord Drakhul Vosk", ""},
    {"\"Cloak your ship, never your purpose.\"", "",
     "Saying of the Kharesh forges", ""},
    {"\"You ask for my surrender? Come closer and ask again.", "My forward tubes did not hear you.\"",
     "Clan Lord Mazhar of House Tzorin,", "to a Concord envoy"},
    {"\"Armour is the oath the hull swears to the crew.\"", "",
     "Battlemaster Grethka,", "at the launch of the Ironmaw"},
    {"\"A warrior's ship has no stern. Only a prow and the enemy before it.\"", "",
     "Kharesh naval creed", ""},
    // The Velmari Veil
    {"\"Let them search the dark. We were never where they looked.\"", "",
     "Sub-Commander Ilyse Tarrow,", "Velmari Veil"},
    {"\"Trust is a breach in the hull, waiting for its torpedo.\"", "",
     "The Veil Directorate, seventh maxim", ""},
    {"\"Strike, vanish, strike again. Let the enemy fight the silence.\"", "",
     "Proconsul Saevin Ore", ""},
    {"\"A Velmari caught in the open has already made her mistake.", "Do not make a second one by staying there.\"",
     "Flight instructor Nerys Calvane", ""},
    // The Torvane Combine
    {"\"A hull is only ore that has not yet been told to quit.\"", "",
     "Foreman-Captain Brukk Ostal,", "Torvane Combine"},
    {"\"We carry no clever warheads. We carry more armour than you,", "and the patience to use every plate of it.\"",
     "Shipwright Hedda Kalm", ""},
    {"\"Slow? Certainly. Now try to stop us.\"", "",
     "Yard Master Tolvar Grist", ""},
    {"\"Every pulse battery on the broadside sings the same song: closer.\"", "",
     "Torvane gun-crew chant", ""},
    // The Synthex Collective
    {"\"Your hull is measured. Your shields are measured.", "Your courage was not required.\"",
     "Synthex transmission,", "intercepted at Kessary Drift"},
    {"\"Damage is a question. We answer it three times faster than you.\"", "",
     "Spindle node Four-Aleph", ""},
    {"\"We do not negotiate. Negotiation assumes two minds.\"", "",
     "Synthex reply to the Concord Senate", ""},
    {"\"Held. Drained. Understood.\"", "",
     "Synthex tractor log, entry 90417", ""},
    // The Primacy Legions
    {"\"Retreat? Our dictionaries have no such entry, Captain.\"", "",
     "General Vashti Korr,", "Primacy Legions"},
    {"\"Speed is the first weapon. The polaron warhead is merely the second.\"", "",
     "Legate Morrow Dace", ""},
    {"\"The Legions expect the enemy to fight to the last ship.", "It would be impolite to do any less ourselves.\"",
     "Tribune Cassiel Varn", ""},
    {"\"Strike the shield, then the ship, then the next ship.\"", "",
     "Primacy field order, unchanged in four centuries", ""},
    // Between the powers
    {"\"Everyone wants peace in the Reach. They simply cannot agree on whose.\"", "",
     "Jessa Rook,", "freebooter and unwilling witness"},
    // For fleet admirals only
    {"\"I have led ten thousand ships and buried more captains than I can name.", "Count the cost before the battle; you will not have time after it.\"",
     "Grand Admiral Halcyra Denn,", "last words to the Concord Admiralty"},
    {"\"The tide that comes after the tide is the one that drowns fleets.\"", "",
     "Inscription on the Grimtide memorial,", "Vexlor Reach"},
    {"\"The Morvath does not hate you. It is hungry, and you are warm.\"", "",
     "Xenobiologist Ama Sarrowin,", "in her final report"},
    {"\"Power is not the fleet you command. It is the fleet that never dares to come.\"", "",
     "Hierarch Onsael of the Wayfarers", ""},
}};

}  // namespace

// Indexes are 1-based to match QuoteIndex, which chooseLoadingQuote stores with a +1.
const LoadingQuote& loadingQuote(int index) {
  // Indexes 0, negative values and 32 or more all fall back to entry 1, so a stale or unset
  // QuoteIndex still yields a quote. Entry 31 is still valid.
  if (index < 1 || index > kQuoteCount) index = 1;
  // The reference points into a static constexpr table, so it stays valid for the whole program.
  return kQuotes[std::size_t(index - 1)];
}

// The draw uses the profile's standing prestige as it is at the time of the call.
void chooseLoadingQuote(TForm1& form) {
  // The comparison is strict: a prestige of exactly 4000000 still draws only from 27 entries. A
  // reserved login, which is written with 8000000, draws from all 31.
  const int open = form.StandingPrestige > kFleetAdmiralPrestige ? kQuoteCount : kOpenQuoteCount;
  // The +1 turns the draw into the 1-based range that loadingQuote expects.
  form.QuoteIndex = form.random(open) + 1;
}

}  // namespace vx
