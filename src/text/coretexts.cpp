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

struct TextList {
    std::array<ContextText, maxcoretexts> texts{};
    std::size_t size = 0;

    constexpr void add(ContextText text) {
        if (!text.text.empty()) texts[size++] = text;
    }
    constexpr void add(std::string_view text) { add(ContextText{{}, text}); }
    constexpr void add(Lines lines) {
        add(lines.message);
        add(lines.message2);
    }
};

constexpr TextList gather() {
    TextList list;
    for (const ChatRow& row : ownerchatter)
        list.add(row.lines);
    for (const Lines lines : {ownerlastchat, ownercorner, ownerrisk})
        list.add(lines);
    for (const std::string_view text : {dogcorner, dogrisk, dogbarkhigh, dogbarkmiddle, dogbarklow})
        list.add(text);
    for (const std::string_view text : {welcome, edithint, blackpasses, whitepasses, resultdraw,
                                        resultblackwins, resultwhitewins, matchstopped})
        list.add(text);
    for (const std::string_view text : {slotnotsaved, slotnotloaded, slotloaded})
        list.add(text);
    for (const std::string_view text :
         {missiontitle, allmissionscomplete, allmissionsverdict, missionfailed})
        list.add(text);
    for (const Mission& mission : missions)
        list.add(mission.objective);
    list.add(blackturn);
    list.add(whiteturn);
    list.add(editturn);
    return list;
}

constexpr TextList all = gather();

}  // namespace

std::span<const ContextText> coretexts() {
    return {all.texts.data(), all.size};
}

}  // namespace rumona
