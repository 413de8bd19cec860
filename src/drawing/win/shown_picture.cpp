/*
 * Turns a preview's stored picture into a BITMAPINFO and pixels for GDI, and paints them.
 * pictureToShow picks the BMP or the PNG path by the picture's kind and gives the result the
 * preview's width and height. A BMP is split at the pixel offset in its file header. A PNG is
 * decoded by the Windows Imaging Component to 32-bit top-down pixels with a header built to match.
 * paintPicture scales the picture into its area and fills the margins around it.
 */
#include "drawing/win/shown_picture.h"

#include <wincodec.h>

#include <cstring>

#include "drawing/picture_file.h"
#include "ui/win/com_ptr.h"

namespace dovevar::win {
namespace {

// A BMP file's own header and pixels, as its file header places them.
ShownPicture bmpToShow(const std::string& bmp) {
  ShownPicture shown;
  // A BMP file header is 14 bytes and holds the pixels' offset at byte 10; between the two lie the
  // info header and any colours. For example, a 24-bit BMP with a 40-byte header and no colours
  // has its pixels at 54, so info gets bytes 14 to 53.
  const std::uint32_t pixelsAt = littleEndian32(bmp, 10);
  shown.info.assign(bmp.begin() + 14, bmp.begin() + pixelsAt);
  shown.pixels = bmp.substr(pixelsAt);
  return shown;
}

// A PNG decoded to 32-bit pixels, top row first.
ShownPicture pngToShow(const std::string& png) {
  ShownPicture shown;
  ComPtr<IWICImagingFactory> factory;
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapDecoder> decoder;
  ComPtr<IWICBitmapFrameDecode> frame;
  ComPtr<IWICFormatConverter> converter;
  UINT width = 0, height = 0;
  // Each step runs only if the one before it succeeded; any failure, or a zero size, returns an
  // empty picture, which the reader counts as damaged.
  const bool decoded =
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(factory.put()))) &&
      SUCCEEDED(factory->CreateStream(stream.put())) &&
      SUCCEEDED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(png.data())),
                                             static_cast<DWORD>(png.size()))) &&
      SUCCEEDED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                 decoder.put())) &&
      SUCCEEDED(decoder->GetFrame(0, frame.put())) && SUCCEEDED(factory->CreateFormatConverter(converter.put())) &&
      SUCCEEDED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                      0.0, WICBitmapPaletteTypeCustom)) &&
      SUCCEEDED(converter->GetSize(&width, &height)) && width > 0 && height > 0;
  if (!decoded) return shown;
  // Rows are width * 4 bytes with no padding; for example, 200 × 150 pixels give 800-byte rows and
  // 120000 bytes in all.
  std::string pixels(std::size_t{width} * height * 4, '\0');
  if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()),
                                   reinterpret_cast<BYTE*>(pixels.data())))) {
    return shown;
  }
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof(header);
  header.biWidth = static_cast<LONG>(width);
  // A negative height tells GDI the first row is the top one, as WIC delivers them.
  header.biHeight = -static_cast<LONG>(height);  // top down
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  shown.info.resize(sizeof(header));
  std::memcpy(shown.info.data(), &header, sizeof(header));
  shown.pixels = std::move(pixels);
  return shown;
}

}  // namespace

ShownPicture pictureToShow(const DrawingPreview& preview) {
  if (preview.state != PreviewState::kPicture) return {};
  ShownPicture shown = preview.kind == PictureKind::kPng ? pngToShow(preview.picture) : bmpToShow(preview.picture);
  // The size comes from the preview, not from the decoder, and StretchDIBits uses it as the source
  // rectangle.
  shown.width = preview.width;
  shown.height = preview.height;
  return shown;
}

void paintPicture(HDC dc, const RECT& area, const ShownPicture& picture) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (picture.empty()) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    return;
  }
  // fitPicture gives the scaled size and its offsets inside the area.
  const PictureRect fit = fitPicture(picture.width, picture.height, width, height);
  const int left = area.left + fit.left;
  const int top = area.top + fit.top;
  SetStretchBltMode(dc, HALFTONE);
  // GDI needs the brush origin reset after choosing HALFTONE.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchDIBits(dc, left, top, fit.width, fit.height, 0, 0, picture.width, picture.height, picture.pixels.data(),
                reinterpret_cast<const BITMAPINFO*>(picture.info.data()), DIB_RGB_COLORS, SRCCOPY);
  // Sampled after drawing: the painted picture's top left pixel becomes the colour of the margins
  // above, below, left and right of it.
  HBRUSH background = CreateSolidBrush(GetPixel(dc, left, top));
  const RECT margins[] = {{area.left, area.top, area.right, top},
                          {area.left, top + fit.height, area.right, area.bottom},
                          {area.left, top, left, top + fit.height},
                          {left + fit.width, top, area.right, top + fit.height}};
  for (const RECT& margin : margins) {
    // A picture that fills the area's width or height leaves some margins with no size; those are
    // skipped.
    if (margin.right > margin.left && margin.bottom > margin.top) FillRect(dc, &margin, background);
  }
  // The brush is made for each paint and freed here.
  DeleteObject(background);
}

}  // namespace dovevar::win
