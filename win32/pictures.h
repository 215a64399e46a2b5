// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace tv::ui::win32 {

// A decoded picture as a device-independent bitmap, drawn stretched to a control's size.
class Picture {
public:
    Picture(HBITMAP bitmap, int width, int height) : bitmap_(bitmap), width_(width), height_(height) {}
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    // Fills target (in dc's coordinates) with the whole picture.
    void draw(HDC dc, const RECT& target) const;

private:
    HBITMAP bitmap_;
    int width_;
    int height_;
};

// The Windows Imaging Component decodes JPEG, BMP, PNG and ICO alike. COM must be initialised on the
// calling thread.
// A file on disk; throws std::runtime_error with the decoder's description when it cannot be read.
std::shared_ptr<Picture> loadPictureFile(const std::string& utf8Path);
// One of the pictures linked into the program, by its name under the pictures folder
// ("ImageList1/3.jpg", "zh_CN/Command1.jpg"); nullptr when the program holds none of that name.
std::shared_ptr<Picture> loadPictureResource(const std::string& name);
// The resource name a picture's name is linked under (letters, digits and '_' only).
std::wstring pictureResourceName(const std::string& name);

}  // namespace tv::ui::win32
