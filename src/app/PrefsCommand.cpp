/*
 * Lists, reads and writes the store's entries from the command line. Parsing fills one shared
 * PrefsArgs, the callback of the chosen subcommand runs List, Get or Set with it, and the result
 * goes back through the caller's exitCode. Each of the three opens the store for itself, with
 * write access only for Set. They return 0 for success, 1 for an absent key or a failed write, 2
 * for a value of the wrong kind and 5 for a store that cannot be opened.
 */
#include "app/PrefsCommand.h"

#include "app/DataDir.h"
#include "platform/store/StoredSettings.h"
#include "platform/trace/JsonText.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

namespace sniper::app {
namespace {

using Value = StoredSettings::Value;

// What the command line said; filled by CLI11, read when the command runs.
struct PrefsArgs {
    std::string dataDir;  // empty: the user's data directory
    bool json = false;
    std::string key;
    std::string value;
    std::string type;  // empty: guessed from the value
};

// ---- values as text ----

std::optional<int> ParseInt(std::string_view text) {
    // from_chars takes no leading plus, so one is dropped; in "+-5" it stays, and the text is
    // refused rather than read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short of the end refuses text such as "12ab", and ec refuses a number outside the
    // int range.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Infinity and NaN only when asked for by name (`--type float`), never guessed.
std::optional<float> ParseFloat(std::string_view text, bool allowNonFinite) {
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    // from_chars itself reads "inf" and "nan", so a guess has to turn them away here, and they
    // become strings.
    if (!allowNonFinite && !std::isfinite(value)) return std::nullopt;
    return value;
}

// Without a type the text is tried as int, then as float, then kept as a string, so a guess cannot
// fail: "7" is an int, "7.5" a float, "7x" a string, and "3000000000", too large for an int, a
// float. Only a named int or float can give nothing.
std::optional<Value> ParseValue(const std::string& text, const std::string& type) {
    if (type == "int") return ParseInt(text);
    if (type == "float") return ParseFloat(text, true);
    if (type == "string") return text;
    if (auto i = ParseInt(text)) return *i;
    if (auto f = ParseFloat(text, false)) return *f;
    return text;
}

const char* TypeName(const Value& value) {
    static constexpr const char* kNames[] = {"int", "float", "string"};
    // The names follow the order of the variant's alternatives; reordering those would mislabel
    // the values.
    return kNames[value.index()];
}

// Shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

std::string ValueText(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    // A whole float prints without a point, 2.0 as "2", so the text alone does not tell its kind.
    if (const float* f = std::get_if<float>(&value)) return FloatText(*f);
    return std::get<std::string>(value);
}

// One field of a tab-separated line: backslash, tab and line breaks escaped C-style.
std::string TsvField(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            // Escaping the backslash too keeps a real tab distinct from a backslash followed by t
            // in the text.
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

// ---- JSON ----

// JSON has no infinity or NaN: those floats are written as null.
std::string JsonValue(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::isfinite(*f) ? FloatText(*f) : "null";
    return JsonString(std::get<std::string>(value));
}

// ---- the subcommands ----

std::filesystem::path StoreFileOf(const PrefsArgs& args) {
    return StoreFile(args.dataDir.empty() ? DefaultDataDir() : std::filesystem::path(args.dataDir));
}

// Exit code of a command whose store cannot be used (as a run's).
constexpr int kStoreUnavailable = 5;

// The store is given a callback that refers to err, so err must outlive the returned store. A null
// result has already been reported here, and the caller only returns its exit code.
std::unique_ptr<StoredSettings> OpenStore(const PrefsArgs& args, StoreAccess access, const char* command,
                                          std::ostream& err) {
    std::string error;
    auto store = StoredSettings::Open(
        StoreFileOf(args), access,
        [&err, command](const std::string& message) { err << "sniper prefs " << command << ": " << message << '\n'; },
        error);
    if (!store) err << "sniper prefs " << command << ": " << error << '\n';
    return store;
}

int List(const PrefsArgs& args, std::ostream& out, std::ostream& err) {
    const auto store = OpenStore(args, StoreAccess::ReadOnly, "list", err);
    if (!store) return kStoreUnavailable;
    const auto entries = store->List();
    if (!args.json) {
        for (const auto& e : entries)
            out << TsvField(e.key) << '\t' << TypeName(e.value) << '\t' << TsvField(ValueText(e.value)) << '\n';
        return 0;
    }
    out << '{';
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The separator goes before each entry, so no comma trails the last; an empty store prints
        // as {} on one line.
        out << (i ? ",\n  " : "\n  ") << JsonString(entries[i].key) << ": {\"type\": \""
            << TypeName(entries[i].value) << "\", \"value\": " << JsonValue(entries[i].value) << '}';
    }
    out << (entries.empty() ? "}\n" : "\n}\n");
    return 0;
}

int Get(const PrefsArgs& args, std::ostream& out, std::ostream& err) {
    const auto store = OpenStore(args, StoreAccess::ReadOnly, "get", err);
    if (!store) return kStoreUnavailable;
    // The kind of the key is not known beforehand, so the entries are searched instead of calling
    // a typed getter. The value goes out unescaped, unlike in the plain list.
    for (const auto& e : store->List()) {
        if (e.key != args.key) continue;
        out << ValueText(e.value) << '\n';
        return 0;
    }
    err << "sniper prefs get: no such key: " << args.key << '\n';
    return 1;
}

const char* KindText(const std::string& type) {
    return type == "int" ? "a 32-bit integer" : type == "float" ? "a 32-bit float" : "a string";
}

// A key the game already holds keeps its kind: the game reads it as that kind, and a value
// of another would read as 0 and be overwritten.
std::optional<Value> ValueForKey(const PrefsArgs& args, const StoredSettings& store, std::ostream& err) {
    std::string type = args.type;
    for (const auto& e : store.List()) {
        if (e.key != args.key) continue;
        const std::string stored = TypeName(e.value);
        if (!type.empty() && type != stored) {
            err << "sniper prefs set: " << args.key << " holds " << KindText(stored) << ", not "
                << KindText(type) << "; the game reads it as " << stored << '\n';
            return std::nullopt;
        }
        // The stored kind replaces the guess: "5" for a float key is written as the float 5, not
        // as an int.
        type = stored;
        break;
    }
    auto value = ParseValue(args.value, type);
    if (!value)
        err << "sniper prefs set: \"" << args.value << "\" is not " << KindText(type)
            << (args.type.empty() ? " (the kind " + args.key + " holds)" : std::string()) << '\n';
    return value;
}

int Set(const PrefsArgs& args, std::ostream& err) {
    // A value that does not fit its named type is refused before the store is opened for writing.
    if (!args.type.empty() && !ParseValue(args.value, args.type)) {
        err << "sniper prefs set: \"" << args.value << "\" is not " << KindText(args.type) << '\n';
        return 2;
    }
    const auto store = OpenStore(args, StoreAccess::ReadWrite, "set", err);
    if (!store) return kStoreUnavailable;
    const auto value = ValueForKey(args, *store, err);
    if (!value) return 2;
    if (const int* i = std::get_if<int>(&*value)) store->SetInt(args.key, *i);
    if (const float* f = std::get_if<float>(&*value)) store->SetFloat(args.key, *f);
    if (const std::string* s = std::get_if<std::string>(&*value)) store->SetString(args.key, *s);
    if (store->Commit()) return 0;
    err << "sniper prefs set: the store could not be written\n";
    return 1;
}

}  // namespace

void AddPrefsCommand(CLI::App& root, int& exitCode) { AddPrefsCommand(root, exitCode, std::cout, std::cerr); }

void AddPrefsCommand(CLI::App& root, int& exitCode, std::ostream& out, std::ostream& err) {
    // The callbacks run during a later parse, after this function has returned, so each shares
    // ownership of the arguments. exitCode and the streams are held by reference and must live
    // until then.
    auto args = std::make_shared<PrefsArgs>();
    CLI::App* prefs = root.add_subcommand("prefs", "List, read and write the stored settings");
    prefs->footer("Changes reach a running game at its next launch.");
    prefs->add_option("--data-dir", args->dataDir, "Data directory (default: the user's data directory)");
    prefs->require_subcommand(1);
    // Subcommands inherit this when they are created, so it comes before them; it lets the option
    // also follow the subcommand, as in "prefs list --data-dir DIR".
    prefs->fallthrough();

    CLI::App* list = prefs->add_subcommand("list", "Print every key with its type and value, sorted by key");
    list->add_flag("--json", args->json, "Print one JSON object {key: {\"type\", \"value\"}}");
    list->callback([args, &exitCode, &out, &err] { exitCode = List(*args, out, err); });

    CLI::App* get = prefs->add_subcommand("get", "Print the value of KEY");
    get->add_option("KEY", args->key, "Key (case-sensitive)")->required();
    get->callback([args, &exitCode, &out, &err] { exitCode = Get(*args, out, err); });

    CLI::App* set = prefs->add_subcommand("set", "Write VALUE under KEY");
    set->add_option("KEY", args->key, "Key (case-sensitive)")->required();
    set->add_option("VALUE", args->value, "Value")->required();
    // ParseValue would take an unknown type name as a request to guess, so the check on this
    // option keeps misspelt ones out.
    set->add_option("--type", args->type, "int, float or string (default: int if VALUE is one, else float if it is one, else string)")
        ->check(CLI::IsMember({"int", "float", "string"}));
    set->callback([args, &exitCode, &err] { exitCode = Set(*args, err); });
}

int RunPrefs(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App root("sniper", "sniper");
    int exitCode = 0;
    AddPrefsCommand(root, exitCode, out, err);
    root.require_subcommand(1);
    // The caller's arguments start at the subcommand: {"get", "K"} becomes {"K", "get", "prefs"}
    // after the reversal.
    std::vector<std::string> reversed = {"prefs"};
    reversed.insert(reversed.end(), args.begin(), args.end());
    std::reverse(reversed.begin(), reversed.end());  // CLI11 takes the arguments last first
    try {
        root.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A help request arrives as an exception too; exit prints the help or the error and gives
        // the matching code.
        return root.exit(e, out, err);
    }
    return exitCode;
}

}  // namespace sniper::app
