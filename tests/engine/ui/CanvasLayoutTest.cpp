/*
 * Compares what one frame lays out after a change with what a forced full layout gives, bit for
 * bit. The fixture builds a single tree holding a column, a row, anchored elements and a second
 * canvas under a plain root, then lets it settle. For each change the test takes one snapshot
 * before it, one after a frame and one after ForceUpdateCanvases. Taking a snapshot also works
 * each rectangle out again from its parents, so a kept value that went stale fails as well. The
 * changes run in order on the same tree, so a later one starts from what the earlier ones left.
 */
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Query.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Engine::UI {
namespace {

// What the layout decided for one element, bit for bit.
struct Placed {
    std::string name;
    // Raw bytes instead of floats, so equality has no tolerance: the last bit of a coordinate
    // counts, and 0.0f differs from -0.0f.
    std::vector<unsigned char> bits;
    // The name takes part too, so an element that appears, goes or changes places in the snapshot
    // makes two layouts differ.
    bool operator==(const Placed&) const = default;
    // GoogleTest finds this when a comparison fails and prints the name in place of the bytes.
    friend void PrintTo(const Placed& placed, std::ostream* out) { *out << placed.name; }
};

// T must be trivially copyable and free of padding: all sizeof bytes are copied, and stray padding
// bytes would make equal values look different.
template <typename T>
void Append(std::vector<unsigned char>& bits, const T& value) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    bits.insert(bits.end(), bytes, bytes + sizeof value);
}

// The rectangle worked out from scratch, up the parents.
Rect RectFromScratch(const RectTransform& rect) {
    // An element that is itself a canvas ends the walk. For inner this means that rig above it is
    // never asked.
    if (const auto* canvas = rect.gameObject().GetComponent<Canvas>()) return canvas->localRect();
    const Transform* parent = rect.transform().parent();
    if (!parent) return rect.RectIn({});
    if (const auto* canvas = parent->gameObject().GetComponent<Canvas>()) return rect.RectIn(canvas->localRect());
    const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
    // A parent without a rectangle counts as an empty one and the walk stops there. So row, under
    // holder, is placed against Rect{} although a canvas stands higher up.
    return rect.RectIn(parentRect ? RectFromScratch(*parentRect) : Rect{});
}

class CanvasLayoutTest : public UiFixture {
protected:
    // canvas
    // ├── panel (stretched, inset)
    // │   ├── list (a column)
    // │   │   └── item0, item1, item2
    // │   └── badge (top right of the panel)
    // ├── corner (bottom left)
    // └── holder (no rectangle of its own)
    //     └── row (a row)
    //         └── cell0, cell1
    // rig (a plain root that may move)
    // └── inner (a canvas of its own)
    //     └── inside
    void SetUp() override {
        canvas = &MakeCanvas();
        panel = &Element("panel", *canvas);
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetOffsetMin({40, 60});
        panel->SetOffsetMax({-40, -60});
        list = &Element("list", *panel, {0.5f, 1.0f}, {0, -20}, {300, 900});
        column = list->gameObject().AddComponent<LayoutGroup>();
        column->SetAxis(LayoutGroup::Axis::Vertical);
        column->SetSpacing(10);
        // The heights come out as 80, 110 and 140. Being different, they make a change of order or
        // of membership show in the positions.
        for (int i = 0; i < 3; ++i)
            items.push_back(&Element("item" + std::to_string(i), *list, {0.5f, 0.5f}, {0, 0},
                                     {200, 80.0f + 30.0f * static_cast<float>(i)}));
        badge = &Element("badge", *panel, {1, 1}, {-10, -10}, {64, 64});
        corner = &Element("corner", *canvas, {0, 0}, {15, 25}, {120, 50});
        // A canvas group is no rectangle: the holder has none.
        holder = GameObject::Create("holder", &canvas->transform())->AddComponent<CanvasGroup>();
        row = &Element("row", *holder, {0.5f, 0.5f}, {0, 0}, {500, 100});
        row->gameObject().AddComponent<LayoutGroup>()->SetSpacing(5);
        for (int i = 0; i < 2; ++i)
            cells.push_back(&Element("cell" + std::to_string(i), *row, {0.5f, 0.5f}, {0, 0}, {60, 60}));
        rig = GameObject::Create("rig");
        inner = GameObject::Create("inner", &rig->transform())->AddComponent<Canvas>();
        // Not kept in a member, as no case changes it directly; Layout() finds it by its type.
        Element("inside", *inner, {1, 0}, {-30, 30}, {50, 50});
        Settle();
    }

    // Runs three frames so that nothing is still moving when the next snapshot is taken. Left-over
    // movement from one case could otherwise pass for the effect of the following one.
    void Settle() {
        for (int i = 0; i < 3; ++i) world.Frame(1.0f / 60);
    }

    static std::vector<Placed> Layout() {
        std::vector<Placed> out;
        for (RectTransform* rect : FindObjectsOfType<RectTransform>(true)) {
            Placed placed{rect->gameObject().name(), {}};
            Append(placed.bits, rect->transform().localPosition());
            Append(placed.bits, rect->transform().localScale());
            Append(placed.bits, rect->anchoredPosition());
            Append(placed.bits, rect->anchorMin());
            const Rect r = rect->rect();
            const Rect scratch = RectFromScratch(*rect);
            // A mismatch is reported without stopping, so the snapshot is still completed. The
            // check runs at every call of Layout(), including the one straight after the single
            // frame.
            EXPECT_EQ(std::memcmp(&r, &scratch, sizeof r), 0) << rect->gameObject().name() << "'s kept rect()";
            Append(placed.bits, r);
            out.push_back(std::move(placed));
        }
        return out;
    }

    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* list = nullptr;
    LayoutGroup* column = nullptr;
    std::vector<RectTransform*> items;
    RectTransform* badge = nullptr;
    RectTransform* corner = nullptr;
    CanvasGroup* holder = nullptr;
    RectTransform* row = nullptr;
    std::vector<RectTransform*> cells;
    GameObject* rig = nullptr;
    Canvas* inner = nullptr;
};

// A frame lays out whatever a change reached: laying out again at once then
// changes nothing.
TEST_F(CanvasLayoutTest, AFrameAfterAChangeLaysOutWhatAFullLayoutWould) {
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // Order matters. Each case must also alter the layout, so one that sets a value already in
    // place fails: "an item shown again" needs the item hidden just before it. The first case
    // moves the panel's right offset from -40 to -140, which makes it 100 units narrower.
    const Case cases[] = {
        {"the panel's size", [&] { panel->SetOffsetMax({-140, -60}); }},
        {"the panel's anchors", [&] { panel->SetAnchors({0.1f, 0}, {1, 0.9f}); }},
        {"the panel's pivot", [&] { panel->SetPivot({0, 0}); }},
        {"an item hidden", [&] { items[1]->gameObject().SetActive(false); }},
        {"an item shown again", [&] { items[1]->gameObject().SetActive(true); }},
        {"an item's size", [&] { items[0]->SetSizeDelta({200, 150}); }},
        {"an item moved first", [&] { items[2]->transform().SetAsFirstSibling(); }},
        {"an element moved into the list", [&] { corner->transform().SetParent(&list->transform(), false); }},
        {"a new item", [&] { Element("item3", *list, {0.5f, 0.5f}, {0, 0}, {200, 40}); }},
        {"an item destroyed",
         [&] {
             // Together with the loop's own frame, two frames pass before the comparison. The
             // pointer stays in items afterwards, so later cases must not use items[0]; they use
             // items[1].
             Destroy(&items[0]->gameObject());
             world.Frame(1.0f / 60);
         }},
        {"the column's spacing", [&] { column->SetSpacing(25); }},
        {"the column's padding", [&] { column->SetPadding({5, 5, 30, 0}); }},
        {"the column's alignment", [&] { column->SetChildAlignment(TextAnchor::LowerRight); }},
        {"the column into a row", [&] { column->SetAxis(LayoutGroup::Axis::Horizontal); }},
        {"the column switched off, its items moved by hand",
         [&] {
             // The column is off before the item is moved, so the position set by hand stands. It
             // also leaves the next case, which switches the column on, something to put right.
             column->SetEnabled(false);
             items[1]->SetAnchoredPosition({7, 7});
         }},
        {"the column switched on", [&] { column->SetEnabled(true); }},
        {"the badge pushed by a tween", [&] { badge->transform().SetLocalPosition({3.3f, 7.7f, 0}); }},
        {"the panel hidden and resized",
         [&] {
             // The offset changes while the panel is inactive, so the case that shows it again
             // proves that a change made in hiding is not lost.
             panel->gameObject().SetActive(false);
             panel->SetOffsetMin({10, 10});
         }},
        {"the panel shown again", [&] { panel->gameObject().SetActive(true); }},
        {"the holder hidden and a cell in it resized",
         [&] {
             // The same for a row below an object without a rectangle: the cell goes from 60 to 90
             // wide while hidden.
             holder->gameObject().SetActive(false);
             cells[0]->SetSizeDelta({90, 60});
         }},
        {"the holder shown again", [&] { holder->gameObject().SetActive(true); }},
        {"the inner canvas's plain parent moved", [&] { rig->transform().SetLocalPosition({30, 40, 0}); }},
        {"the inner canvas's plain parent grown", [&] { rig->transform().SetLocalScale({2, 2, 2}); }},
        {"the screen's size", [&] { Screen::SetResolution(800, 600); }},
        {"the reference resolution", [&] { canvas->SetReferenceResolution({540, 960}); }},
        {"the scale mode", [&] { canvas->SetScaleMode(Canvas::ScaleMode::Expand); }},
        {"the match",
         [&] {
             // The case before left the mode at Expand, so the mode is set here along with the
             // match.
             canvas->SetScaleMode(Canvas::ScaleMode::MatchWidthOrHeight);
             canvas->SetMatchWidthOrHeight(0.5f);
         }},
    };
    for (const Case& c : cases) {
        const std::vector<Placed> before = Layout();
        c.change();
        world.Frame(1.0f / 60);
        const std::vector<Placed> framed = Layout();
        // Guards against an empty case: if the change had no effect, the comparison below would
        // hold without proving anything.
        EXPECT_NE(framed, before) << c.what << " changed nothing";
        Canvas::ForceUpdateCanvases();
        EXPECT_EQ(Layout(), framed) << c.what;
        Settle();
    }
}

}  // namespace
}  // namespace Engine::UI
