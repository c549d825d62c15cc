/*
 * Builds TGameImage objects from data files or from images already made, and draws them through
 * the game's graphics layer. Each loading path derives the bank key from the file name, loads
 * through platform::Image with flags mapped by ImageFlags and a path resolved by Game when it
 * exists, and then calls Loaded. Loaded reads the size, sets the handle and may upload to video
 * memory. Create and Load report an unreadable file through ShowMessage, while CreateIfPresent
 * just returns null. Drawing does nothing when there is no image, no Game or no graphics.
 */
#include "framework/TGameImage.h"

#include "framework/AssetBanks.h"
#include "framework/Messages.h"
#include "framework/TGame.h"
#include "platform/Graphics.h"

namespace {

// The game's flags to the drawing layer's: negative means the default (smooth scaling).
int ImageFlags(int flags) {
    // Any negative value selects filtered scaling, so the default -1 gives FILTERED.
    if (flags < 0) return platform::Image::FILTERED;
    // Only the FILTERED bit of a non-negative value is kept: 0 means unfiltered, and any other
    // bits are dropped.
    return flags & platform::Image::FILTERED;
}

std::string Resolve(const std::string& path) {
    // Without a Game object the path is used exactly as given.
    return Game ? Game->ResolveDataPath(path) : path;
}

}  // namespace

std::string TGameImage::KeyOf(const std::string& path) {
    return AssetKey(AssetBaseName(path));
}

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int mid) {
    auto image = std::make_shared<TGameImage>();
    image->Load(path, flags, mid);
    return image;
}

std::shared_ptr<TGameImage> TGameImage::CreateIfPresent(const std::string& path, int flags,
                                                        int mid) {
    std::string error;
    // The error text goes unused here; a failed load just returns null.
    auto loaded = platform::Image::Load(Resolve(path), ImageFlags(flags), error);
    if (!loaded) return nullptr;
    auto image = std::make_shared<TGameImage>();
    image->name = KeyOf(path);
    image->image = std::shared_ptr<platform::Image>(std::move(loaded));
    image->Loaded(mid);
    return image;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, int cellW, int cellH,
                                                   int first, int count, int flags, int mid) {
    auto image = std::make_shared<TGameImage>();
    // A count of 0 or 1 loads the whole file as one picture, ignoring cellW, cellH and first.
    if (count >= 2) {
        image->LoadAnim(path, cellW, cellH, first, count, flags, mid);
    } else {
        image->Load(path, flags, mid);
    }
    return image;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(std::shared_ptr<platform::Image> image,
                                                        const std::string& name, int mid) {
    auto result = std::make_shared<TGameImage>();
    result->name = AssetKey(name);
    result->image = std::move(image);
    // A null image keeps the name but leaves w and h at 0 and sets no handle.
    if (result->image) result->Loaded(mid);
    return result;
}

void TGameImage::Load(const std::string& path, int flags, int mid) {
    // The name is set before loading, so a failed load still leaves the key in place.
    name = KeyOf(path);
    std::string error;
    auto loaded = platform::Image::Load(Resolve(path), ImageFlags(flags), error);
    if (!loaded) {
        ShowMessage("Error loading bitmap " + path, 1, 1);
        return;
    }
    image = std::shared_ptr<platform::Image>(std::move(loaded));
    Loaded(mid);
}

void TGameImage::LoadAnim(const std::string& path, int cellW, int cellH, int first, int count,
                          int flags, int mid) {
    name = KeyOf(path);
    std::string error;
    auto loaded = platform::Image::LoadStrip(Resolve(path), cellW, cellH, first, count,
                                             ImageFlags(flags), error);
    if (!loaded) {
        ShowMessage("Error loading bitmap " + path, 1, 1);
        return;
    }
    image = std::shared_ptr<platform::Image>(std::move(loaded));
    Loaded(mid);
}

// Runs after every successful load: the size first, then the handle, then an upload when
// PrecacheImages is on.
void TGameImage::Loaded(int mid) {
    GetSize();
    MidHandle(mid);
    if (PrecacheImages) Precache();
}

void TGameImage::GetSize() {
    w = image ? image->Width() : 0;
    h = image ? image->Height() : 0;
    w2 = w / 2.0f;
    h2 = h / 2.0f;
}

void TGameImage::MidHandle(int flag) {
    // Any non-zero flag is stored as 1, even when there is no image to apply it to.
    midhandled = flag ? 1 : 0;
    if (!image) return;
    if (midhandled) {
        image->MidHandle();
    } else {
        image->SetHandle(0, 0);
    }
}

void TGameImage::SetTrimHandle(std::shared_ptr<TTrimData> trim) {
    trimData = std::move(trim);
    // A null trim clears trimData but leaves the current handle unchanged.
    if (image && trimData)
        image->SetHandle(static_cast<float>(-trimData->xOffset),
                         static_cast<float>(-trimData->yOffset));
}

void TGameImage::Precache() {
    // Uploads only while the graphics window is open; otherwise the call does nothing.
    if (image && Game && Game->Gfx && Game->Gfx->IsOpen()) Game->Gfx->Upload(*image);
}

size_t TGameImage::CalcRAM() const {
    if (!image) return 0;
    // Counts four bytes per pixel for each frame, so a 64x32 image with 8 frames gives 64*32*4*8 =
    // 65536 bytes.
    return static_cast<size_t>(image->Width()) * image->Height() * 4 * image->Frames();
}

size_t TGameImage::CalcVRAM() const {
    // Reports the same count as main memory.
    return CalcRAM();
}

void TGameImage::Draw(float x, float y, int frame) const {
    if (!image || !Game || !Game->Gfx) return;
    Game->Gfx->DrawImage(*image, x, y, frame);
}

void TGameImage::Draw(float x, float y, int frame, float shadowX, float shadowY,
                      float shadowAlpha) const {
    if (!image || !Game || !Game->Gfx) return;
    auto& gfx = *Game->Gfx;
    // The shadow pass sets the layer's colour and alpha, and this call leaves them at white and
    // alpha 1 afterwards.
    gfx.SetColor(0, 0, 0);
    gfx.SetAlpha(shadowAlpha);
    gfx.DrawImage(*image, x + shadowX, y + shadowY, frame);
    gfx.SetAlpha(1.0f);
    gfx.SetColor(255, 255, 255);
    gfx.DrawImage(*image, x, y, frame);
}
