/*
 * Joins the text tables of several subsystems into one array while compiling, so nothing is
 * gathered or allocated at run time. coretexts() hands out a view of the filled part of that
 * array, and heardonly() checks a text against a second, hand-written list. Nothing is translated
 * here: the entries are the texts as their tables hold them.
 */
#include "text/coretexts.h"

#include <array>
#include <cstddef>

#include "ai/texts.h"
#include "files/texts.h"
#include "mission/missions.h"
#include "play/texts.h"
#include "ui/texts.h"

namespace rumona {

namespace {

// The first size elements are the filled ones, packed without gaps; the rest stay as empty texts.
struct TextList {
    std::array<ContextText, maxcoretexts> texts{};
    std::size_t size = 0;

    constexpr void add(ContextText text) {
        // In a constant expression an index past the end of the array is an error, so one text too
        // many stops the build instead of overwriting memory.
        if (!text.text.empty()) texts[size++] = text;
    }
    constexpr void add(std::string_view text) { add(ContextText{{}, text}); }
    // Each line becomes an entry of its own: a remark with an empty message2 raises size by 1, one
    // with both lines filled by 2.
    constexpr void add(Lines lines) {
        add(lines.message);
        add(lines.message2);
    }
};

// Duplicates are not looked for, so a text that stands in two tables takes two of the maxcoretexts
// places.
constexpr TextList gather() {
    TextList list;
    for (const ChatRow& row : ownerchatter)
        list.add(row.lines);
    for (const Lines lines : {ownerlastchat, ownercorner, ownerrisk})
        list.add(lines);
    for (const std::string_view text : {dogcorner, dogrisk, dogbarkhigh, dogbarkmiddle, dogbarklow,
                                        ownerthinks, dogthinks, robotthinks})
        list.add(text);
    for (const std::string_view text : {welcome, edithint, blackpasses, whitepasses, resultdraw,
                                        resultblackwins, resultwhitewins, matchstopped})
        list.add(text);
    for (const std::string_view text : {blackmoved, whitemoved, countsaid, blacktomove, whitetomove,
                                        cannotplay, legalsquaressaid})
        list.add(text);
    for (const std::string_view text :
         {editingsaid, rivalhuman, rivalsaid, spectatorsaid, ownername, dogname, robotname,
          blackcanplay, whitecanplay, blackcannotplay, whitecannotplay, nomatchsaid, runsaid,
          rowsaid})
        list.add(text);
    for (const std::string_view text : {slotnotsaved, slotnotloaded, slotloaded, slotsaved})
        list.add(text);
    for (const std::string_view text :
         {missiontitle, allmissionscomplete, allmissionsverdict, missionfailed, missiontitlesaid,
          missionaccomplished, allmissionscompletesaid})
        list.add(text);
    for (const Mission& mission : missions)
        list.add(mission.objective);
    list.add(blackturn);
    list.add(whiteturn);
    list.add(editturn);
    for (const std::string_view text : squarewords)
        list.add(text);
    list.add(unknownpiece);
    return list;
}

constexpr TextList all = gather();

// Kept by hand beside gather(): a text added there but not here counts as shown. The squarewords
// are listed by index, so a sixth would need its own line.
constexpr std::string_view heard[] = {
    blackmoved,
    whitemoved,
    countsaid,
    blacktomove,
    whitetomove,
    cannotplay,
    legalsquaressaid,
    ownerthinks,
    dogthinks,
    robotthinks,
    slotsaved,
    missiontitlesaid,
    missionaccomplished,
    allmissionscompletesaid,
    editingsaid,
    rivalhuman,
    rivalsaid,
    spectatorsaid,
    ownername,
    dogname,
    robotname,
    blackcanplay,
    whitecanplay,
    blackcannotplay,
    whitecannotplay,
    nomatchsaid,
    runsaid,
    rowsaid,
    squarewords[0],
    squarewords[1],
    squarewords[2],
    squarewords[3],
    squarewords[4],
    unknownpiece,
};

}  // namespace

std::span<const ContextText> coretexts() {
    // The view stays valid for the whole program, as the list has static storage; it spans size
    // entries, not the full array.
    return {all.texts.data(), all.size};
}

bool heardonly(const ContextText& text) {
    // The entries in heard carry no context, so a text with one never matches, even where the
    // words are the same.
    if (!text.context.empty()) return false;
    for (const std::string_view h : heard) {
        // Compares the characters, not the addresses, so a view of another copy of the text
        // matches too.
        if (h == text.text) return true;
    }
    return false;
}

}  // namespace rumona
