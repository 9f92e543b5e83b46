// Builds the record files of the old project format.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace qv::legacy {

// Every machine that runs the tests is little-endian, like the records.
template <typename Number>
void Put(std::string& record, size_t offset, Number value) {
    // The type of the value decides how many bytes are written, so callers with an int or a size
    // at hand name the type. at() checks the first byte only; the whole number must fit.
    std::memcpy(&record.at(offset), &value, sizeof value);
}

// A length byte comes first, then the characters: "low" at 66 puts 3 there and its letters at 67
// to 69. The bytes after the name stay as they were.
inline void PutName(std::string& record, size_t offset, std::string_view name) {
    Put<uint8_t>(record, offset, name.size());
    record.replace(offset + 1, name.size(), name);
}

struct Term {
    std::string name;
    std::vector<uint16_t> coordinates;  // x, y, x, y... from 0 to 10000
    char shape = 'p';
    uint16_t parameter = 0;
};

inline const std::vector<Term> kLowHigh = {{"low", {0, 10000, 10000, 0}}, {"high", {0, 0, 10000, 10000}}};

// From 0 to 100, with a grid of 10 by 0.25.
inline std::string Variable(std::string_view name, const std::vector<Term>& terms = kLowHigh) {
    // 66 bytes of head and nine term blocks of 65 make 651. A tenth term would start at 651, where
    // at() throws.
    std::string record(651, '\0');
    PutName(record, 0, name);
    Put<uint16_t>(record, 34, 11);
    Put<uint16_t>(record, 36, 4);
    record[40] = 'd';
    Put(record, 49, 100.0);
    Put<uint8_t>(record, 65, terms.size());
    for (size_t k = 0; k < terms.size(); ++k) {
        const size_t block = 66 + 65 * k;
        PutName(record, block, terms[k].name);
        // This counts single coordinates, so two points give 4. Between the offsets 18 and 58
        // there is room for 20 of them.
        Put<uint8_t>(record, block + 17, terms[k].coordinates.size());
        for (size_t i = 0; i < terms[k].coordinates.size(); ++i)
            Put(record, block + 18 + 2 * i, terms[k].coordinates[i]);
        record[block + 58] = terms[k].shape;
        Put(record, block + 59, terms[k].parameter);
    }
    return record;
}

inline std::string Object(char kind, int16_t x = 0, int16_t y = 0) {
    std::string record(55, '\0');
    Put(record, 4, x);
    Put(record, 6, y);
    record[12] = kind;
    return record;
}

inline std::string Interface(char kind, int8_t variable, char method, bool present = true) {
    std::string record = Object('i', kind == 'i' ? -250 : 150, variable * 40);
    record[13] = kind;
    record[14] = present;
    record[15] = variable;
    record[35] = method;
    return record;
}

// Its rule file has the extension "R01".
inline std::string RuleBlock(int8_t inputs, int8_t outputs, const std::vector<int8_t>& variables, char op = 'm') {
    std::string record = Object('r', -60, 20);
    record.replace(0, 2, "10");
    record[13] = inputs;
    record[14] = outputs;
    // The numbers must end before the operator at 35, which leaves room for 20.
    std::memcpy(&record[15], variables.data(), variables.size());
    record[35] = op;
    return record;
}

inline std::string Remark(std::string_view text, int8_t height = -20) {
    std::string record = Object('l', -250, -100);
    record.replace(8, 3, "\x01\x02\x03");
    record[13] = height;
    // Up to 41 characters keep the record at 55 bytes; a longer text makes it grow.
    return record.replace(14, text.size(), text);
}

// Degrees of support from 0 to 10000.
inline std::string RuleFile(const std::vector<uint16_t>& entries) {
    // An entry takes three bytes: the number fills the first two, and the third keeps 0x7F.
    std::string file(entries.size() * 3, '\x7F');
    for (size_t i = 0; i < entries.size(); ++i)
        Put(file, i * 3, entries[i]);
    return file;
}

}  // namespace qv::legacy
