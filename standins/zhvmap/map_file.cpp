/*
 * Packs a survey into a binary map: a header record, then one record for each fan. A record names
 * its neighbours by their distance in records, so the fans must come in an order that puts a
 * neighbour's record before those that refer to it, as `fans_of` does.
 */
#include "standins/zhvmap/map_file.h"

#include <cstdint>

#include "platform/bytes.h"
#include "standins/zhvmap/zhvmap.h"

namespace vorentis::zhvmap {
namespace {

constexpr int most_neighbours = 80;
constexpr float no_slope = 1.0E18F;

// The list's type is not deduced, so the caller names the number type, and a plain 0 can stand
// among floats.
template <typename Number>
void append(std::string& data, std::initializer_list<std::type_identity_t<Number>> values) {
    for (const Number value : values) {
        data.resize(data.size() + sizeof value);
        pack<Number>(data, data.size() - sizeof value, value);
    }
}

void append_short(std::string& data, long value) { append<std::int16_t>(data, {static_cast<std::int16_t>(value)}); }

std::string framed(const std::string& data) {
    std::string length;
    // The length counts its own two copies of 4 bytes, before and behind the data: the 44 bytes of
    // the header give 52.
    append<std::uint32_t>(length, {static_cast<std::uint32_t>(data.size() + 8)});
    return length + data + length;
}

std::string header_record(const RawSurvey& survey) {
    std::string data(6 * sizeof(float), '\0');
    append<float>(data, {survey.origin_east, survey.origin_north, survey.elevation_base});
    append<float>(data, {survey.plan_step, survey.elevation_step});
    return framed(data);
}

// With three references the data take 6 + 8 + 2 + 6 bytes, then 10 zero bytes for three edges and
// two triangles, 32 in all.
std::string point_record(const RawPoint& point, const std::vector<int>& references) {
    std::string data;
    for (const int value : {point.east, point.north, point.elevation}) append_short(data, value);
    append<float>(data, {no_slope, 0});
    append_short(data, std::ssize(references));
    for (const int reference : references) append_short(data, reference);
    // The edge flags, and a value for each triangle: the engine reads neither.
    if (!references.empty()) data.append(2 * (2 * references.size() - 1), '\0');
    return framed(data);
}

}  // namespace

std::string map_file(const RawSurvey& survey, const std::vector<Fan>& fans) {
    std::string contents = header_record(survey);
    // Holds the record last written for a point. A point with two fans takes two records, and
    // later points refer to the second.
    std::vector<int> record_of(survey.points.size());
    for (int record = 0; record < std::ssize(fans); ++record) {
        const Fan& fan = fans[record];
        const RawPoint& point = survey.points[fan.apex];
        const auto refusal = [&](const std::string& reason) {
            return Refusal("the point of line " + std::to_string(point.line) + " has " + reason);
        };
        if (fan.neighbours.size() > most_neighbours) {
            throw refusal("more than " + std::to_string(most_neighbours) + " neighbours to its west");
        }
        std::vector<int> references;
        for (const int neighbour : fan.neighbours) {
            // References point backwards and are negative: record 5 seen from record 9 is -4. The
            // limit therefore counts records, in which a point with several fans counts more than
            // once.
            references.push_back(record_of[neighbour] - record);
            if (-references.back() > longest_reference) {
                throw refusal("a neighbour more than " + std::to_string(longest_reference) + " points to its west");
            }
        }
        record_of[fan.apex] = record;
        contents += point_record(point, references);
    }
    return contents;
}

}  // namespace vorentis::zhvmap
