#include "support/resources.h"

#include <cstring>

namespace zt {
namespace {

class Reader {
public:
    explicit Reader(const BYTE* base) : base_(base), p_(base) {}
    WORD Word() {
        WORD w;
        std::memcpy(&w, p_, 2);
        p_ += 2;
        return w;
    }
    DWORD Dword() {
        DWORD d;
        std::memcpy(&d, p_, 4);
        p_ += 4;
        return d;
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() { return *p_++; }
    // A name or an ordinal: "" for none, "#n" for an ordinal, else the UTF-16 text.
    std::string Name() {
        WORD first = Word();
        if (first == 0) return "";
        if (first == 0xFFFF) return "#" + std::to_string(Word());
        std::wstring w;
        for (WORD c = first; c != 0; c = Word()) w.push_back(static_cast<wchar_t>(c));
        char buf[1024] = {};
        ::WideCharToMultiByte(1252, 0, w.c_str(), static_cast<int>(w.size()), buf, sizeof buf - 1, nullptr,
                              nullptr);
        return buf;
    }
    // What a template and each of its controls start with: help id, styles, then (after the
    // template's control count) the rectangle.
    void Styles(DWORD& help_id, DWORD& ex_style, DWORD& style) {
        help_id = Dword();
        ex_style = Dword();
        style = Dword();
    }
    void Box(short& x, short& y, short& cx, short& cy) {
        x = Short();
        y = Short();
        cx = Short();
        cy = Short();
    }
    void AlignDword() { p_ += (4 - (p_ - base_) % 4) % 4; }
    void Skip(size_t n) { p_ += n; }

private:
    const BYTE* base_;
    const BYTE* p_;
};

}  // namespace

HMODULE Module() {
    HMODULE dll = ::GetModuleHandleA("ZOVazaRid_UI.dll");
    return dll ? dll : ::LoadLibraryA("ZOVazaRid_UI.dll");
}

std::string ClassName(const std::string& given) {
    static const char* const kOrdinals[][2] = {{"#128", "Button"},    {"#129", "Edit"},
                                               {"#130", "Static"},    {"#131", "ListBox"},
                                               {"#132", "ScrollBar"}, {"#133", "ComboBox"}};
    static const char* const kNames[] = {"Button",    "Edit",     "Static",        "ListBox",
                                         "ScrollBar", "ComboBox", "SysListView32", "msctls_updown32"};
    for (const auto& o : kOrdinals)
        if (given == o[0]) return o[1];
    for (const char* n : kNames)
        if (::lstrcmpiA(given.c_str(), n) == 0) return n;
    return given;
}

bool LoadDialogTemplate(int id, DialogTemplate& out, LANGID language) {
    HMODULE dll = Module();
    HRSRC res =
        language ? ::FindResourceExA(dll, reinterpret_cast<LPCSTR>(RT_DIALOG), MAKEINTRESOURCEA(id), language)
                 : ::FindResourceA(dll, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!res) return false;
    const BYTE* base = static_cast<const BYTE*>(::LockResource(::LoadResource(dll, res)));
    if (!base) return false;
    Reader r(base);
    // An extended template starts with its version 1 and 0xFFFF; a plain one with its style,
    // and has no help ids, font weight, italic flag or character set, and 16-bit control ids.
    const bool extended = base[0] == 1 && base[1] == 0 && base[2] == 0xFF && base[3] == 0xFF;
    out = DialogTemplate();
    if (extended) {
        r.Skip(4);
        r.Styles(out.help_id, out.ex_style, out.style);
    } else {
        out.style = r.Dword();
        out.ex_style = r.Dword();
    }
    const WORD count = r.Word();
    r.Box(out.x, out.y, out.cx, out.cy);
    out.menu = r.Name();
    out.cls = r.Name();
    out.caption = r.Name();
    if (out.style & (DS_SETFONT | DS_SHELLFONT)) {
        out.points = r.Word();
        if (extended) {
            out.weight = r.Word();
            out.italic = r.Byte();
            out.charset = r.Byte();
        }
        out.face = r.Name();
    }
    for (WORD i = 0; i < count; ++i) {
        r.AlignDword();
        TemplateItem item;
        if (extended) {
            r.Styles(item.help_id, item.ex_style, item.style);
        } else {
            item.style = r.Dword();
            item.ex_style = r.Dword();
        }
        r.Box(item.x, item.y, item.cx, item.cy);
        item.id = extended ? r.Dword() : r.Word();
        item.cls = ClassName(r.Name());
        item.text = r.Name();
        r.Skip(r.Word());  // creation data
        out.items.push_back(item);
    }
    return true;
}

}  // namespace zt
