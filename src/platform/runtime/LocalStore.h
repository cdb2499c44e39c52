#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A value of a kind that a store holds but does not read, such as a list: it is kept, but means nothing here.
struct ForeignValue {
    bool operator==(const ForeignValue&) const = default;
};

/// None, a flag, a number, a text, or what a store keeps without reading.
using StoreValue = std::variant<std::monostate, bool, double, std::string, ForeignValue>;

/// A named set of values that outlasts the run, as the file NAME.json of the device's storage. A value that nobody
/// sets is written back as the file had it. A file that cannot be read is set aside as NAME.json.damaged, with a
/// console line, and the store opens empty; one that cannot even be set aside is never written over.
class LocalStore {
public:
    /// What each of the owner's keys may take in the file with its value: a text of 256 letters, however written.
    static constexpr std::size_t ROOM_FOR_AN_OWN_VALUE = 2 << 10;

    /// The owner sets OWN_KEYS. A file is read only while it would fit with each of them taking its room, or what it
    /// takes as read where that is more, so that whatever is read can be saved again, whole, with the owner's values
    /// in it.
    explicit LocalStore(const std::string& name, std::vector<std::string> ownKeys = {});

    /// None for a key that is not stored.
    StoreValue get(const std::string& key) const;
    /// Reaches the device with the next flush. A value equal to the stored one changes nothing.
    void set(const std::string& key, StoreValue value);

    /// False, with a console line, when the device could not be written, or would have been written over a damaged
    /// file.
    bool flush();
    /// Erases every value, on the device too.
    void clear();

private:
    /// A stored value and, until the value is set, the file's JSON for it, to the letter.
    struct Entry {
        StoreValue value;
        std::string asRead;
    };

    void read(std::string_view text);
    void setAside(const std::string& reason);

    std::string _fileName;
    std::vector<std::string> _ownKeys;
    std::map<std::string, Entry> _entries;
    /// The file could be neither read nor set aside, so saving would lose it.
    bool _isDamagedFileInTheWay = false;
};

} // namespace platform
