// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/RecordLayout.h"

namespace mirtovan {
namespace {

// Fields 1 to count - 1 up to the next "|", the last the rest of the line.
void SplitViews(std::string_view line, std::string_view* fields, std::size_t count) {
    // The remainder loses each field and its "|" as it is taken; "a|b|c|d" split three ways gives
    // "a", "b" and "c|d".
    std::string_view remainder = line;
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::size_t bar = remainder.find('|');
        if (bar == std::string_view::npos)
            break; // no separator left: the middle fields stay empty and the remainder whole
        fields[i] = remainder.substr(0, bar);
        remainder.remove_prefix(bar + 1);
    }
    // The last field takes whatever is left, which is the whole line when it holds no "|".
    fields[count - 1] = remainder;
}

template <std::size_t N> std::array<std::string, N> SplitInto(std::string_view line) {
    // The views start empty, so the fields that the loop never reaches stay empty strings.
    std::array<std::string_view, N> views{};
    SplitViews(line, views.data(), N);
    std::array<std::string, N> fields;
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = views[i];
    return fields;
}

template <std::size_t N> std::vector<std::string> ToVector(std::array<std::string, N>&& fields) {
    return {std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end())};
}

} // namespace

std::array<std::string, 3> SplitRecord3(std::string_view line) {
    return SplitInto<3>(line);
}
std::array<std::string, 4> SplitRecord4(std::string_view line) {
    return SplitInto<4>(line);
}
std::array<std::string, 5> SplitRecord5(std::string_view line) {
    return SplitInto<5>(line);
}

// A collection whose RecordFields is 4 gets four fields; any other gets five.
std::vector<std::string> SplitRecord(CollectionId id, std::string_view line) {
    if (!IsCollection(id))
        return {};
    return FindCollection(id)->RecordFields == 4 ? ToVector(SplitRecord4(line))
                                                 : ToVector(SplitRecord5(line));
}

RecordFields SplitRecordFields(const CollectionInfo& collection, std::string_view line) {
    RecordFields fields;
    if (!IsCollection(collection.Id))
        return fields;
    // Count comes from the collection before the split, so only that many views are filled and the
    // rest of Field stays empty.
    fields.Count = static_cast<std::size_t>(collection.RecordFields);
    SplitViews(line, fields.Field.data(), fields.Count);
    return fields;
}

RecordFields SplitRecordFields(CollectionId id, std::string_view line) {
    const CollectionInfo* info = FindCollection(id);
    // An id that FindCollection does not know gives the default RecordFields, with Count 0.
    return info ? SplitRecordFields(*info, line) : RecordFields{};
}

std::string HadithKey(CollectionId id, const std::vector<std::string>& fields) {
    if (!IsCollection(id))
        return {};
    const CollectionInfo& info = *FindCollection(id);
    // Field numbers count from 1; a number past the end of fields, or 0 (whose index wraps to the
    // largest size_t), gives an empty string.
    auto field = [&fields](int n) {
        const auto index = static_cast<std::size_t>(n - 1);
        return index < fields.size() ? fields[index] : std::string();
    };
    // With a unit field of "003" and a number field of "077", the key is "003 : 077".
    return field(info.KeyUnitField) + " : " + field(info.KeyNumberField);
}

std::string_view FiqhVolumeTitle(int volume) {
    static constexpr std::array<std::string_view, 5> Titles{
        " : Purification and Prayer.", " : Supererogatory Prayer.", " : Zakaat and Fasting.",
        " : Funerals and Dhikr.",      " : Hajj and 'Umrah.",
    };
    // Volumes count from 1, so volume 3 reads Titles[2], " : Zakaat and Fasting.".
    if (volume < 1 || volume > static_cast<int>(Titles.size()))
        return {};
    return Titles[static_cast<std::size_t>(volume - 1)];
}

} // namespace mirtovan
