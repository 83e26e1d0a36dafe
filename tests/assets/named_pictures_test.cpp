// Every picture the game's windows and procedures name is in the bank, at the size its control
// has: nothing shows blank.
#include "pictures/picture_bank.h"
#include "support/machine_fixture.h"
#include "toolkit/message_box.h"

namespace tornel::testing {
namespace {

using NamedPictures = MachineTest;

TEST_F(NamedPictures, EveryControlPictureExistsAtItsControlsSize) {
    start();
    for (const auto& w : ui->windows()) {
        ASSERT_NE(assets::findPicture(w->picture().key()), nullptr) << w->picture().key();
        for (const toolkit::Control* c : w->controls()) {
            if (c->picture().empty()) continue;
            for (const auto& part : c->picture().parts())
                EXPECT_NE(assets::findPicture(part.key()), nullptr)
                    << part.key() << " of " << c->id();
            const assets::PictureInfo* p = assets::findPicture(c->picture().base().key());
            ASSERT_NE(p, nullptr) << c->picture().key() << " of " << c->id();
            // Image lists fill their control; a strip is exactly its picture.
            if (c->picture().index == 0) {
                EXPECT_EQ(p->widthTwips, c->width()) << c->id();
                EXPECT_EQ(p->heightTwips, c->height()) << c->id();
            }
        }
    }
}

// The start-up check of debug builds looks up each picture's parts: an image list's entries, not
// the list's own name, and an entry past the list's end is missing.
TEST(PictureParts, AreThePicturesTheBankDraws) {
    using toolkit::PictureRef;
    struct Case {
        PictureRef ref;
        std::vector<std::string> keys;
        bool inBank;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{"tornel"}, {"tornel"}, true},
        {{"linepics", 3}, {"linepics:3"}, true},
        {{"imagelistcards", 1, 12}, {"imagelistcards:1", "imagelistcards:12"}, true},
        {{"linepics", 51}, {"linepics:51"}, false},
        {{"imagelistcards", 1, 99}, {"imagelistcards:1", "imagelistcards:99"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ref.key());
        std::vector<std::string> keys;
        bool inBank = true;
        for (const PictureRef& part : c.ref.parts()) {
            keys.push_back(part.key());
            inBank &= assets::findPicture(part.key()) != nullptr;
        }
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(inBank, c.inBank);
    }
}

TEST_F(NamedPictures, ImageListEntriesThatTheGameCyclesExist) {
    struct Range {
        const char* list;
        int first, last;
    };
    // The plain cell and the waving flag of the cell overlays, the lit logo's bells, the line
    // markers lit and unlit.
    for (auto r : {Range{"ImageList1", 12, 20}, Range{"morphing", 1, 8}, Range{"linepics", 1, 50}})
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_NE(assets::findPicture(toolkit::PictureRef{r.list, i}.key()), nullptr)
                << r.list << ":" << i;
    for (auto icon : {toolkit::MsgIcon::Information, toolkit::MsgIcon::Exclamation,
                      toolkit::MsgIcon::Question, toolkit::MsgIcon::Critical})
        EXPECT_NE(assets::findPicture(toolkit::messageIconPicture(icon)), nullptr);
}

}  // namespace
}  // namespace tornel::testing
