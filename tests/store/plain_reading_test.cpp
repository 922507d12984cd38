// The settings file read from its bytes against the platform's reading of the same file, over
// many small generated files that mix tidy shapes with every shape the profile functions read
// in their own way (line ends, blanks, repeated and case-different names, quotes, comments,
// bytes beyond ASCII, long lines, a missing last line end, a byte-order mark):
//   - whenever the byte reading takes a file, its section names and each section's lines are
//     what GetPrivateProfileSectionNamesW and GetPrivateProfileSectionW give;
//   - the checked save accepts a save exactly when the platform's reads of the same writes show
//     it whole, and leaves those bytes, or puts the file back.
// Linked with the module's library: neither reading has an export of its own.
#include <windows.h>

#include <cwctype>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "store/checked_save.h"
#include "store/device_keys.h"
#include "store/device_settings.h"
#include "store/settings_file.h"
#include "support/files.h"

namespace {

struct View {
    std::vector<std::wstring> names;
    std::vector<std::vector<std::wstring>> lines;
    bool operator==(const View& o) const { return names == o.names && lines == o.lines; }
};

std::vector<std::wstring> Split(const std::vector<wchar_t>& buffer, DWORD n) {
    std::vector<std::wstring> out;
    for (DWORD at = 0; at < n && buffer[at] != L'\0';) {
        out.emplace_back(&buffer[at]);
        at += static_cast<DWORD>(out.back().size()) + 1;
    }
    return out;
}

// RukFKey.ini as the platform's functions read it.
View PlatformView() {
    zt::FlushIni();
    View v;
    std::vector<wchar_t> buffer(1 << 16);
    const DWORD n =
        ::GetPrivateProfileSectionNamesW(buffer.data(), static_cast<DWORD>(buffer.size()), L"RukFKey.ini");
    v.names = Split(buffer, n);
    for (const std::wstring& name : v.names) {
        const DWORD m = ::GetPrivateProfileSectionW(name.c_str(), buffer.data(),
                                                    static_cast<DWORD>(buffer.size()), L"RukFKey.ini");
        v.lines.push_back(Split(buffer, m));
    }
    return v;
}

View ViewOf(const store::ProfileView& p) {
    View v;
    for (size_t i = 0; i < p.count(); ++i) {
        v.names.emplace_back(p.name(i));
        std::vector<std::wstring> lines;
        for (const wchar_t* line = p.lines(i); *line != L'\0'; line += ::wcslen(line) + 1)
            lines.emplace_back(line);
        v.lines.push_back(lines);
    }
    return v;
}

std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

bool SameFolded(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

// Generated files: a tidy shape most of the time, another now and then.
class FileMaker {
public:
    explicit FileMaker(unsigned seed) : m_rng(seed) {}

    std::string Make() {
        const bool tidy = Chance(2);
        const char* end = tidy ? (Chance(2) ? "\r\n" : "\n") : Pick<const char*>({"\r\n", "\n", "\r"});
        std::string file = !tidy && Chance(12) ? "\xEF\xBB\xBF" : "";
        std::vector<std::string> names;
        const int sections = Below(5);
        for (int s = 0; s < sections; ++s) {
            std::string name = Pick<std::string>(
                {"Kamera", "ZoJoystick1", "ZoJoystick2", "ZoJoystick3", "Host", "ZoFunctionKey", "Tail"});
            if (!tidy && !names.empty() && Chance(4)) name = names[Below(static_cast<int>(names.size()))];
            if (!tidy && Chance(6)) name[0] = static_cast<char>(std::tolower(name[0]));
            if (Chance(3)) name += std::to_string(s);
            names.push_back(name);
            std::string header = "[" + name + "]";
            if (!tidy && Chance(8))
                header = Pick<std::string>({"[ " + name + " ]", " [" + name + "]", "[" + name + "] ",
                                            "[" + name + "]x", "[" + name, "[]"});
            file += header + LineEnd(end, tidy);
            const int keys = Below(5);
            for (int k = 0; k < keys; ++k) file += KeyLine(k, tidy) + LineEnd(end, tidy);
        }
        if (!file.empty() && Chance(5))
            file.resize(file.size() -
                        (file.size() > 1 && file.back() == '\n' && file[file.size() - 2] == '\r' ? 2 : 1));
        return file;
    }

private:
    int Below(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    bool Chance(int n) { return Below(n) == 0; }
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return *(list.begin() + Below(static_cast<int>(list.size())));
    }

    std::string LineEnd(const char* end, bool tidy) {
        if (!tidy && Chance(10))
            return std::string(Pick<const char*>({"\r\n", "\n", "\r"})) + (Chance(2) ? "\r\n" : "");
        return end;
    }

    std::string KeyLine(int k, bool tidy) {
        const std::string key =
            Pick<std::string>({"Select", "IdleTime", "bMonopoly", "Name", "Note", "Port"}) +
            (Chance(2) ? std::to_string(k) : "");
        const std::string value = Pick<std::string>({"1", "300", "Zentrale Nord", "a=b", "", "192.168.1.7"});
        if (tidy) return key + "=" + value;
        switch (Below(14)) {
        case 0:
            return " " + key + " = " + value + " ";
        case 10:
            return " " + key + "=" + value;
        case 11:
            return key + "=" + value + (Chance(2) ? " " : "\t");
        case 1:
            return key + "=\"" + value + " q\"";
        case 2:
            return key + "='" + value + "'";
        case 3:
            return Pick<std::string>({";", "#"}) + key + "=" + value;
        case 4:
            return key;
        case 5:
            return key + "=M\xFCnchen\xC3\xA4";
        case 6:
            return key + "=" + std::string(900 + Below(400), 'x');
        case 7:
            return "";
        case 8:
            return key + "\t=\t" + value;
        case 9:
            return "=" + value;
        default:
            return key + "=" + value;
        }
    }

    std::mt19937 m_rng;
};

// The five keys of each saved device read back as written, every other section's lines and each
// device section's other lines as before, in the same order, and no section that is not a saved
// device's new.
bool WholeSave(const View& before, const View& after, const std::vector<int>& devices,
               const std::vector<_JoystickSetting>& records) {
    const auto device = [&](const std::wstring& name) {
        for (int d : devices)
            if (SameFolded(name, Wide(store::SectionName(d).text))) return d;
        return -1;
    };
    const auto saved = [](const std::wstring& line) {
        const std::wstring key = line.substr(0, line.find(L'='));
        for (const char* k : {"bMonopoly", "Select", "WithZOKB", "VideoOut", "IdleTime"})
            if (SameFolded(key, Wide(k))) return true;
        return false;
    };
    const auto others = [&](const std::vector<std::wstring>& lines, bool skip) {
        std::vector<std::wstring> out;
        for (const std::wstring& l : lines)
            if (!skip || !saved(l)) out.push_back(l);
        return out;
    };
    size_t kept = 0;
    for (size_t i = 0; i < after.names.size(); ++i) {
        const int d = device(after.names[i]);
        if (kept < before.names.size() && before.names[kept] == after.names[i]) {
            if (others(before.lines[kept], d >= 0) != others(after.lines[i], d >= 0)) return false;
            ++kept;
        } else if (d < 0 || !others(after.lines[i], true).empty()) {
            return false;
        }
    }
    if (kept != before.names.size()) return false;
    for (size_t i = 0; i < devices.size(); ++i) {
        store::SavedKey keys[store::kSavedKeyCount];
        store::SavedKeys(records[i], keys);
        for (const store::SavedKey& k : keys) {
            char value[32] = {};
            ::GetPrivateProfileStringA(store::SectionName(devices[i]).text, k.name, "\x01", value,
                                       sizeof value, "RukFKey.ini");
            if (std::to_string(k.value) != value) return false;
        }
    }
    return true;
}

class PlainReading : public ::testing::Test {
protected:
    zt::CleanStore m_clean;
};

TEST_F(PlainReading, TakesOnlyFilesThatThePlatformReadsAlikeAndReadsThemAlike) {
    FileMaker maker(27);
    int taken = 0, left = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string file = maker.Make();
        zt::WriteIni(file);
        wchar_t path[store::kSettingsPathRoom];
        ASSERT_TRUE(store::SettingsFilePath(path));
        store::FileImage image;
        ASSERT_EQ(image.Read(path), 0u);
        store::ProfileView plain;
        const DWORD error = plain.ReadPlain(image);
        ASSERT_TRUE(error == 0 || error == ERROR_INVALID_DATA) << error;
        if (error != 0) {
            ++left;
            continue;
        }
        ++taken;
        EXPECT_TRUE(ViewOf(plain) == PlatformView()) << "file " << i << ":\n" << file;
    }
    // Both kinds came up often enough to say something.
    EXPECT_GT(taken, 100);
    EXPECT_GT(left, 100);
}

TEST_F(PlainReading, TheCheckedSaveAcceptsExactlyTheSavesThePlatformReadsWhole) {
    FileMaker maker(2701);
    std::mt19937 rng(7);
    int saved = 0, refused = 0;
    for (int i = 0; i < 120; ++i) {
        const std::string file = maker.Make();
        std::vector<int> devices;
        std::vector<_JoystickSetting> records;
        for (int d = 0; d < 3; ++d) {
            if (rng() % 2) continue;
            devices.push_back(d);
            records.push_back({1, static_cast<int>(rng() % 4) + 1, static_cast<int>(rng() % 8), 0,
                               static_cast<unsigned>(30 + rng() % 600)});
        }
        // The platform's reading of the same writes, by the same function the save uses.
        zt::WriteIni(file);
        const View before = PlatformView();
        for (size_t k = 0; k < devices.size(); ++k) ASSERT_TRUE(store::SaveDevice(devices[k], records[k]));
        const View after = PlatformView();
        const bool whole = WholeSave(before, after, devices, records);
        const std::string written = zt::ReadIni();

        zt::WriteIni(file);
        _JoystickSetting copies[store::kDeviceCount] = {};
        _JoystickSetting* pointers[store::kDeviceCount] = {};
        int present[store::kDeviceCount] = {};
        for (size_t k = 0; k < devices.size(); ++k) {
            copies[devices[k]] = records[k];
            pointers[devices[k]] = &copies[devices[k]];
            present[devices[k]] = 1;
        }
        store::CheckedSave save;
        store::SaveFault fault;
        const store::SaveResult result = save.Run(pointers, present, fault);
        EXPECT_EQ(result == store::SaveResult::kSaved, whole) << "file " << i << ":\n" << file;
        EXPECT_EQ(zt::ReadIni(), result == store::SaveResult::kSaved ? written : file) << "file " << i;
        (whole ? saved : refused) += 1;
    }
    EXPECT_GT(saved, 30);
}

}  // namespace
