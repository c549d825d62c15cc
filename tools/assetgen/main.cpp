// assetgen: draws every image and bitmap font of the game into a data folder.
//   assetgen <datadir>                          write the images and fonts
//   assetgen --inventory <datadir>              write them and print the inventory lines
//   assetgen --contact-sheet <out.png> <datadir> compose a sheet of what a data folder holds
//   assetgen --title-preview <out.png> <datadir> lay the title scene's layers together
//   assetgen --map-preview <out.png> <datadir> [whole] the map screen's pieces together
//   assetgen --room-preview <out.png> <datadir> [none|half|all]  the shop's room, furnished
//   assetgen --story-dialog-preview <out.png> [datadir]  speech bubbles and dialog pictures
//   assetgen --guide-pictures-preview <out.png> <datadir>
//                                               the instruction pages' and hint scrolls' pictures
//   assetgen --cast-preview <out.png> <datadir> [scene [left right [leftdx rightdx]]]
//                                               the story's cast side by side, or two of them on
//                                               the first chapter's play screen
//   assetgen --guide-preview <out.png> <datadir> the options, instructions, in-game menu and
//                                               hint scroll with placeholder words
//   assetgen --intro-preview <out.png> <datadir> the intro's, credits' and splash's pictures
//   assetgen --achievements-preview <out.png> <datadir> the medallions on the achievements page
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AchievementArt.h"
#include "AssetWriter.h"
#include "BackgroundArt.h"
#include "BitmapFontBuilder.h"
#include "CardArt.h"
#include "CastArt.h"
#include "ContactSheet.h"
#include "FontLibrary.h"
#include "GuideArt.h"
#include "GuidePictures.h"
#include "HudArt.h"
#include "InterfaceArt.h"
#include "IntroArt.h"
#include "MapArt.h"
#include "ParticleArt.h"
#include "RoomArt.h"
#include "StoryDialogArt.h"
#include "StoryItemArt.h"
#include "TitleArt.h"

namespace {

int Generate(const std::string& dataDir, bool printInventory) {
    FontLibrary fonts;
    std::string error;
    if (!fonts.Load(error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    AssetWriter out(dataDir);
    CardArt(fonts, out).Generate();
    StoryItemArt(fonts, out).Generate();
    BitmapFontBuilder(fonts, out).Generate();
    ParticleArt(fonts, out).Generate();
    HudArt(fonts, out).Generate();
    InterfaceArt(fonts, out).Generate();
    StoryDialogArt(fonts, out).Generate();
    BackgroundArt(fonts, out).Generate();
    TitleArt(fonts, out).Generate();
    MapArt(fonts, out).Generate();
    RoomArt(fonts, out).Generate();
    CastArt(fonts, out).Generate();
    GuideArt(fonts, out).Generate();
    IntroArt(fonts, out).Generate();
    AchievementArt(fonts, out).Generate();
    // Composed from the pictures written above.
    const bool guided = GuidePictures(fonts, dataDir).Generate(out, error);
    if (!guided) std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    out.TrimFile("graphics/TrimData.txt");
    for (const std::string& e : out.Errors()) std::fprintf(stderr, "assetgen: %s\n", e.c_str());
    if (printInventory) {
        for (const std::string& line : out.Inventory()) std::printf("%s\n", line.c_str());
    }
    return out.Errors().empty() && guided ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (first == "--inventory" && argc == 3) return Generate(argv[2], true);
    if (argc == 2 && first.rfind("--", 0) != 0) return Generate(first, false);
    if (first == "--contact-sheet" && argc >= 4 && argc <= 6) {
        const std::string filter = argc >= 5 ? argv[4] : "";
        const double zoom = argc >= 6 ? std::atof(argv[5]) : 1.0;
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) ||
            !ContactSheet(fonts).Write(argv[3], argv[2], filter, zoom > 0 ? zoom : 1.0, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--title-preview" && argc == 4) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !TitleArt::Preview(fonts, argv[3], argv[2], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--map-preview" && (argc == 4 || (argc == 5 && std::string(argv[4]) == "whole"))) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !MapArt::Preview(fonts, argv[3], argv[2], argc == 5, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--guide-preview" && argc == 4) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !GuideArt::Preview(fonts, argv[3], argv[2], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--intro-preview" && argc == 4) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !IntroArt::Preview(fonts, argv[3], argv[2], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--achievements-preview" && argc == 4) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !AchievementArt::Preview(fonts, argv[3], argv[2], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--room-preview" && (argc == 4 || argc == 5)) {
        FontLibrary fonts;
        std::string error;
        const std::string stage = argc == 5 ? argv[4] : "all";
        if (!fonts.Load(error) || !RoomArt::Preview(fonts, argv[3], argv[2], stage, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--story-dialog-preview" && (argc == 3 || argc == 4)) {
        FontLibrary fonts;
        std::string error;
        const std::string dataDir = argc == 4 ? argv[3] : "";
        if (!fonts.Load(error) || !StoryDialogArt::Preview(fonts, argv[2], dataDir, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--guide-pictures-preview" && argc == 4) {
        FontLibrary fonts;
        std::string error;
        if (!fonts.Load(error) || !GuidePictures::Preview(fonts, argv[3], argv[2], error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (first == "--cast-preview" && (argc == 4 || argc == 5 || argc == 7 || argc == 9) &&
        (argc == 4 || std::string(argv[4]) == "scene")) {
        FontLibrary fonts;
        std::string error;
        const std::string left = argc >= 7 ? argv[5] : "Bella";
        const std::string right = argc >= 7 ? argv[6] : "Mama";
        const double leftOffset = argc == 9 ? std::atof(argv[7]) : 0;
        const double rightOffset = argc == 9 ? std::atof(argv[8]) : 0;
        if (!fonts.Load(error) || !CastArt::Preview(fonts, argv[3], argv[2], argc >= 5, left, right,
                                                    leftOffset, rightOffset, error)) {
            std::fprintf(stderr, "assetgen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr,
                 "usage: assetgen <datadir>\n"
                 "       assetgen --inventory <datadir>\n"
                 "       assetgen --contact-sheet <out.png> <datadir> [folder-prefix] [zoom]\n"
                 "       assetgen --title-preview <out.png> <datadir>\n"
                 "       assetgen --map-preview <out.png> <datadir> [whole]\n"
                 "       assetgen --guide-preview <out.png> <datadir>\n"
                 "       assetgen --intro-preview <out.png> <datadir>\n"
                 "       assetgen --achievements-preview <out.png> <datadir>\n"
                 "       assetgen --room-preview <out.png> <datadir> [none|half|all]\n"
                 "       assetgen --story-dialog-preview <out.png> [datadir]\n"
                 "       assetgen --guide-pictures-preview <out.png> <datadir>\n"
                 "       assetgen --cast-preview <out.png> <datadir> [scene [left right "
                 "[leftdx rightdx]]]\n");
    return 2;
}
