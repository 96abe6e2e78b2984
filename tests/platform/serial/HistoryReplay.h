/*
 * Turns the text of a case into a live object and runs that object through the serializer. replay
 * chooses a Builder by root type: a record comes from a single value line, while a list or
 * dictionary starts empty and has its operation lines applied in turn. Values are read by parse,
 * which selects a Parse specialization by C++ type and takes words from a shared Tokens cursor.
 * Each parser must therefore consume exactly its own words, or the next one starts in the wrong
 * place.
 */
#pragma once

// How HistoryScript replays a case: the value grammar, the list and dictionary operations, and the
// replay of one root type. The roots are instantiated in two files of about equal cost:
// HistoryScriptLargeRoots.cpp takes the stage, building, hero and tower records.

#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/serial/Base64.h"
#include "platform/serial/NrbfSerializer.h"
#include "tests/platform/serial/HistoryScript.h"
#include "tests/platform/serial/TestRecords.h"

namespace history {

using namespace platform::serial;
using namespace testrec;

// Splits on whitespace only, so brackets, braces and semicolons must stand as separate words: "[
// add 5 ; clear ]" gives six tokens. Reading past the end throws instead of returning an empty
// word.
class Tokens {
public:
    explicit Tokens(const std::string& text) {
        std::istringstream in(text);
        for (std::string t; in >> t;) tokens_.push_back(t);
    }
    bool done() const { return pos_ >= tokens_.size(); }
    const std::string& peek() const {
        if (done()) throw std::runtime_error("script: unexpected end");
        return tokens_[pos_];
    }
    std::string next() {
        std::string t = peek();
        ++pos_;
        return t;
    }
    void expect(const std::string& t) {
        if (next() != t) throw std::runtime_error("script: expected " + t);
    }

private:
    std::vector<std::string> tokens_;
    size_t pos_ = 0;
};

// Skips the leading marker and turns each pair of hex digits into a byte: "$6162" becomes "ab",
// and "$" alone becomes an empty string.
inline std::string unhex(const std::string& token) {
    std::string out;
    for (size_t i = 1; i + 1 < token.size(); i += 2)
        out += static_cast<char>(std::stoi(token.substr(i, 2), nullptr, 16));
    return out;
}

// Declared without a body, so using a field type that has no specialization fails at compile time.
template <class T>
struct Parse;

template <class T>
T parse(Tokens& t) {
    return Parse<T>::run(t);
}

template <>
struct Parse<int32_t> {
    static int32_t run(Tokens& t) { return static_cast<int32_t>(std::stol(t.next())); }
};
template <>
struct Parse<bool> {
    static bool run(Tokens& t) { return t.next() == "T"; }
};
template <>
struct Parse<float> {
    // The digits after the first letter are the raw bits: "f3f800000" gives 1.0. Copying bits
    // avoids the rounding a decimal text could bring, which matters when the output is compared
    // byte by byte.
    static float run(Tokens& t) {
        const auto bits = static_cast<uint32_t>(std::stoul(t.next().substr(1), nullptr, 16));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
};
template <>
struct Parse<std::string> {
    // Real text starts with a marker, so the word null cannot be confused with it: the text "null"
    // is written "$6e756c6c".
    static std::string run(Tokens& t) {
        const std::string token = t.next();
        if (token == "null") throw std::runtime_error("script: null text for a non-null field");
        return unhex(token);
    }
};
template <>
struct Parse<std::optional<std::string>> {
    static std::optional<std::string> run(Tokens& t) {
        if (t.peek() == "null") {
            t.next();
            return std::nullopt;
        }
        return unhex(t.next());
    }
};
template <>
struct Parse<std::vector<int32_t>> {
    // Cuts off the first and last character and splits at commas; "<>" gives an empty vector. The
    // array must contain no spaces, since Tokens would break it into several words.
    static std::vector<int32_t> run(Tokens& t) {
        std::string token = t.next();
        std::vector<int32_t> out;
        std::istringstream in(token.substr(1, token.size() - 2));
        for (std::string part; std::getline(in, part, ',');)
            out.push_back(static_cast<int32_t>(std::stol(part)));
        return out;
    }
};
template <>
struct Parse<ePrefabs> {
    static ePrefabs run(Tokens& t) { return static_cast<ePrefabs>(std::stol(t.next())); }
};

template <NrbfDescribedRecord T>
struct Parse<T> {
    static T run(Tokens& t) {
        t.expect("{");
        T out{};
        // A fold over the comma operator runs left to right, so the values are read in the order
        // of the fields tuple. The script must list them in that same order.
        std::apply(
            [&](const auto&... field) { ((out.*(field.member) = parseField(out.*(field.member), t)), ...); },
            NrbfRecord<T>::fields);
        t.expect("}");
        return out;
    }
    // The first argument only lets the compiler deduce the member's type; its value is not used.
    template <class M>
    static M parseField(const M&, Tokens& t) {
        return parse<M>(t);
    }
};

template <class T>
void applyListOp(NetList<T>& list, const std::string& op, Tokens& t) {
    if (op == "add") {
        list.Add(parse<T>(t));
    } else if (op == "insert") {
        // The index is read in its own statement because C++ leaves the evaluation order of
        // function arguments open, and both reads move the same cursor.
        const int32_t at = parse<int32_t>(t);
        list.Insert(at, parse<T>(t));
    } else if (op == "removeat") {
        list.RemoveAt(parse<int32_t>(t));
    } else if (op == "remove") {
        list.Remove(parse<T>(t));
    } else if (op == "set") {
        const int32_t at = parse<int32_t>(t);
        list.Set(at, parse<T>(t));
    } else if (op == "clear") {
        list.Clear();
    } else if (op == "capacity") {
        list.SetCapacity(parse<int32_t>(t));
    } else {
        throw std::runtime_error("script: unknown list operation " + op);
    }
}

template <class T>
struct Parse<NetList<T>> {
    // A nested list is given as its history, not its contents. "[ add 1 ; removeat 0 ]" ends empty
    // but has still gone through two changes, which the stored form can show.
    static NetList<T> run(Tokens& t) {
        t.expect("[");
        NetList<T> list;
        while (t.peek() != "]") {
            if (t.peek() == ";") {
                t.next();
                continue;
            }
            const std::string op = t.next();
            applyListOp(list, op, t);
        }
        t.next();
        return list;
    }
};

template <class K, class V>
void applyDictOp(NetDictionary<K, V>& dict, const std::string& op, Tokens& t) {
    // Clear is handled first because it is the one operation without a key; reading a key here
    // would run past the end of the line.
    if (op == "clear") {
        dict.Clear();
        return;
    }
    const K key = parse<K>(t);
    if (op == "add")
        dict.Add(key, parse<V>(t));
    else if (op == "set")
        dict.Set(key, parse<V>(t));
    else if (op == "remove")
        dict.Remove(key);
    else
        throw std::runtime_error("script: unknown dictionary operation " + op);
}

template <class T>
T build(const HistoryCase& c);

template <class T>
struct Builder {
    static T run(const HistoryCase& c) {
        if (c.operations.size() != 1) throw std::runtime_error("script: a record case has one value line");
        Tokens t(c.operations[0]);
        t.expect("value");
        return parse<T>(t);
    }
};
template <class T>
struct Builder<NetList<T>> {
    static NetList<T> run(const HistoryCase& c) {
        NetList<T> list;
        for (const auto& line : c.operations) {
            Tokens t(line);
            const std::string op = t.next();
            applyListOp(list, op, t);
        }
        return list;
    }
};
template <class K, class V>
struct Builder<NetDictionary<K, V>> {
    static NetDictionary<K, V> run(const HistoryCase& c) {
        NetDictionary<K, V> dict;
        for (const auto& line : c.operations) {
            Tokens t(line);
            const std::string op = t.next();
            applyDictOp(dict, op, t);
        }
        return dict;
    }
};

// Makes two independent checks possible: ours tests the writer on the replayed object, while
// rewritten tests the reader followed by the writer on the reference bytes. The root type needs an
// operator== for the value comparison.
template <class T>
HistoryOutcome replay(const HistoryCase& c) {
    const NrbfSerializer nrbf;
    const T built = Builder<T>::run(c);
    HistoryOutcome out;
    out.ours = nrbf.Serialize(built).GetBuffer();
    const auto expected = Base64::Decode(c.expectedBase64);
    const T back = nrbf.Deserialize<T>(expected);
    out.rewritten = nrbf.Serialize(back).GetBuffer();
    out.sameValue = back == built;
    return out;
}

using Replay = std::function<HistoryOutcome(const HistoryCase&)>;
using RootTable = std::map<std::string, Replay>;

// The roots of the stage, building, hero and tower records, from HistoryScriptLargeRoots.cpp.
void addLargeRoots(RootTable& table);

}  // namespace history
