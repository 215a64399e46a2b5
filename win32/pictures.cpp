// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/pictures.h"

#include <wincodec.h>

#include <cctype>
#include <map>
#include <stdexcept>
#include <vector>

#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// Releases a COM interface when it goes out of scope.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ~ComPtr() {
        if (p_ != nullptr) {
            p_->Release();
        }
    }
    ComPtr(const ComPtr&) = delete;
    ComPtr& operator=(const ComPtr&) = delete;
    // Hands the raw slot to a creating call, which overwrites it without a release, so it may be
    // used only while the pointer is still empty.
    T** out() { return &p_; }
    T* operator->() const { return p_; }
    T* get() const { return p_; }

private:
    T* p_ = nullptr;
};

// Asks Windows for the text of the code and trims its trailing line breaks, blanks and full stops,
// because callers append ": " and a path. A code without a system text gives a fixed sentence with
// the code in hex; E_FAIL would be printed as 0x80004005.
std::string describe(HRESULT result) {
    wchar_t* text = nullptr;
    ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(result), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string description;
    if (text != nullptr) {
        description = narrow(text);
        ::LocalFree(text);
        while (!description.empty() && (description.back() == '\n' || description.back() == '\r' ||
                                        description.back() == ' ' || description.back() == '.')) {
            description.pop_back();
        }
    }
    if (description.empty()) {
        char number[16];
        std::snprintf(number, sizeof number, "0x%08lX", static_cast<unsigned long>(result));
        description = std::string("the picture cannot be decoded (") + number + ")";
    }
    return description;
}

// Made on the first call and kept for the rest of the run. A failure is kept too: if COM was not
// ready at that first call, each later call also returns nullptr. Callers test for nullptr before
// they go on to fromDecoder, which uses the factory unchecked.
IWICImagingFactory* factory() {
    static IWICImagingFactory* shared = [] {
        IWICImagingFactory* made = nullptr;
        const HRESULT result = ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                                  IID_IWICImagingFactory, reinterpret_cast<void**>(&made));
        return SUCCEEDED(result) ? made : nullptr;
    }();
    return shared;
}

// The first frame in 32-bit BGR, copied into a DIB section.
std::shared_ptr<Picture> fromDecoder(IWICBitmapDecoder* decoder) {
    ComPtr<IWICBitmapFrameDecode> frame;
    HRESULT result = decoder->GetFrame(0, frame.out());
    ComPtr<IWICFormatConverter> converter;
    // Each step runs only if the one before succeeded, so result holds the first failure when it
    // is tested below.
    if (SUCCEEDED(result)) {
        result = factory()->CreateFormatConverter(converter.out());
    }
    if (SUCCEEDED(result)) {
        result = converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                       nullptr, 0.0, WICBitmapPaletteTypeCustom);
    }
    UINT width = 0;
    UINT height = 0;
    if (SUCCEEDED(result)) {
        result = converter->GetSize(&width, &height);
    }
    if (FAILED(result)) {
        throw std::runtime_error(describe(result));
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top row first, as WIC copies it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The pixel memory behind bits belongs to the bitmap and goes with it.
    HBITMAP bitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        throw std::runtime_error("no memory for a picture");
    }
    // The stride needs no padding: at 4 bytes a pixel each row already ends on the 4-byte boundary
    // a DIB asks for. A picture 10 wide and 5 high takes rows of 40 bytes, 200 in all.
    result = converter->CopyPixels(nullptr, width * 4, width * height * 4, static_cast<BYTE*>(bits));
    if (FAILED(result)) {
        ::DeleteObject(bitmap);
        throw std::runtime_error(describe(result));
    }
    return std::make_shared<Picture>(bitmap, static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

// The Picture owns the bitmap it was given, which is why copying is deleted: two owners would
// delete it twice.
Picture::~Picture() {
    ::DeleteObject(bitmap_);
}

// The bitmap is selected into a temporary memory DC and taken out again before that DC goes, since
// a bitmap can be in only one DC at a time. HALFTONE averages pixels when shrinking, and Windows
// requires the brush origin to be set again after choosing it.
void Picture::draw(HDC dc, const RECT& target) const {
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, bitmap_);
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchBlt(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, source,
                 0, 0, width_, height_, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

std::shared_ptr<Picture> loadPictureFile(const std::string& utf8Path) {
    if (factory() == nullptr) {
        throw std::runtime_error("the Windows Imaging Component is not available: " + utf8Path);
    }
    const std::wstring path = widen(utf8Path);
    ComPtr<IWICBitmapDecoder> decoder;
    const HRESULT result = factory()->CreateDecoderFromFilename(
        path.c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, decoder.out());
    if (FAILED(result)) {
        throw std::runtime_error(describe(result) + ": " + utf8Path);
    }
    // fromDecoder knows only the decoder's error, so the path is added here.
    try {
        return fromDecoder(decoder.get());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string(error.what()) + ": " + utf8Path);
    }
}

// "ImageList1/3.jpg" becomes IMAGELIST1_3_JPG. Names that differ only in case or punctuation
// therefore fall on the same resource.
std::wstring pictureResourceName(const std::string& name) {
    std::wstring result;
    for (const char c : name) {
        // std::isalnum and std::toupper are undefined for negative values, which a plain char may
        // hold.
        const auto u = static_cast<unsigned char>(c);
        result += std::isalnum(u) != 0 ? static_cast<wchar_t>(std::toupper(u)) : L'_';
    }
    return result;
}

std::shared_ptr<Picture> loadPictureResource(const std::string& name) {
    // The same few pictures are drawn again and again (the buttons' states): each is decoded once.
    static std::map<std::string, std::shared_ptr<Picture>> decoded;
    // A stored nullptr counts as a hit, so a missing or undecodable picture is not tried again.
    if (const auto it = decoded.find(name); it != decoded.end()) {
        return it->second;
    }
    std::shared_ptr<Picture> picture;
    HRSRC found =
        ::FindResourceW(nullptr, pictureResourceName(name).c_str(), MAKEINTRESOURCEW(10));  // RCDATA
    if (found != nullptr && factory() != nullptr) {
        HGLOBAL loaded = ::LoadResource(nullptr, found);
        auto* bytes = static_cast<BYTE*>(::LockResource(loaded));
        const DWORD size = ::SizeofResource(nullptr, found);
        // The stream reads the resource's bytes in place rather than copying them; they stay
        // mapped as long as the module is loaded.
        ComPtr<IWICStream> stream;
        ComPtr<IWICBitmapDecoder> decoder;
        HRESULT result = factory()->CreateStream(stream.out());
        if (SUCCEEDED(result)) {
            result = stream->InitializeFromMemory(bytes, size);
        }
        if (SUCCEEDED(result)) {
            result = factory()->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                        decoder.out());
        }
        if (SUCCEEDED(result)) {
            try {
                picture = fromDecoder(decoder.get());
            } catch (const std::runtime_error&) {
                picture = nullptr;
            }
        }
    }
    decoded[name] = picture;
    return picture;
}

}  // namespace tv::ui::win32
