/*
 * Checks that InlineFunction calls lambdas, function pointers and std::function objects alike, is
 * empty when given nothing to call, and ends what it holds exactly once. Storage is observed from
 * outside: MoveCounted reports its moves to a counter in the test, and shared_ptr use counts tell
 * how many holders are alive.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/rx/InlineFunction.h"

using Engine::InlineFunction;

namespace {

using Action = InlineFunction<void()>;

// A callable of a chosen size that counts how often it is moved.
template <std::size_t Size>
struct MoveCounted {
    explicit MoveCounted(int* moves) : moves(moves) {}
    // Declaring a move constructor removes the implicit copy, so this callable can only be moved.
    // Source and target report to the same counter, which must outlive both.
    MoveCounted(MoveCounted&& other) noexcept : moves(other.moves) { ++*moves; }
    void operator()() const {}

    int* moves;
    // Unused by the call; it only makes the callable big enough to choose where it is stored.
    std::array<char, Size> padding{};
};

int Twice(int x) { return 2 * x; }

}  // namespace

TEST(InlineFunction, CallsWhatItHoldsWithItsArguments) {
    InlineFunction<int(int)> scaled = [k = 3](int x) { return k * x; };
    EXPECT_EQ(scaled(4), 12);

    InlineFunction<void(std::string&)> append = [](std::string& s) { s += "!"; };
    std::string text = "hi";
    append(text);
    EXPECT_EQ(text, "hi!");

    // Move-only captures are fine, unlike std::function.
    InlineFunction<int()> owned = [p = std::make_unique<int>(7)] { return *p; };
    EXPECT_EQ(owned(), 7);

    InlineFunction<int(int)> plain = &Twice;
    EXPECT_EQ(plain(5), 10);
}

TEST(InlineFunction, NothingToCallMakesAnEmptyOneThatThrowsWhenCalled) {
    // A typed null pointer is not the nullptr literal, so it has to be checked for null when it is
    // wrapped.
    int (*none)(int) = nullptr;
    InlineFunction<int(int)> empties[] = {
        InlineFunction<int(int)>(),
        InlineFunction<int(int)>(nullptr),
        InlineFunction<int(int)>(std::function<int(int)>()),
        InlineFunction<int(int)>(none),
    };
    for (auto& empty : empties) {
        // An empty std::function would throw the same exception by itself when called; this check
        // shows that the wrapper knows it is empty.
        EXPECT_FALSE(empty);
        EXPECT_THROW(empty(1), std::bad_function_call);
    }
    InlineFunction<int(int)> wrapped = std::function<int(int)>(&Twice);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped(3), 6);
}

TEST(InlineFunction, SmallCallablesLiveInPlaceAndLargeOnesOnTheHeap) {
    // Moving an in-place callable moves it; a heap one only changes hands.
    int smallMoves = 0;
    Action small = MoveCounted<16>(&smallMoves);
    // Wrapping the callable may itself move it, so the count is taken afterwards and only the
    // difference matters.
    const int smallBefore = smallMoves;
    Action smallMoved = std::move(small);
    EXPECT_EQ(smallMoves, smallBefore + 1);

    int largeMoves = 0;
    Action large = MoveCounted<256>(&largeMoves);
    const int largeBefore = largeMoves;
    Action largeMoved = std::move(large);
    EXPECT_EQ(largeMoves, largeBefore);

    // What a rocket's timer holds: a shared pointer and two positions.
    const auto rocketShot = [data = std::make_shared<int>(0), from = std::array<float, 3>{},
                             to = std::array<float, 3>{}] {};
    // Two pointers and six floats come to 40 bytes on common 64-bit platforms.
    EXPECT_TRUE(Action::kFitsInline<decltype(rocketShot)>);
}

TEST(InlineFunction, MovesSwapsAndResetsEndEachCallableExactlyOnce) {
    // Takes the maker as a parameter so that the same steps run for both kinds of storage.
    const auto check = [](auto makeHolder, const char* what) {
        const auto first = std::make_shared<int>(1);
        const auto second = std::make_shared<int>(2);
        {
            Action a = makeHolder(first);
            Action b = makeHolder(second);
            Action moved = std::move(a);
            EXPECT_FALSE(a) << what;
            // One count is the test's own pointer and the other is the callable; a third would
            // mean the move left a copy behind in a.
            EXPECT_EQ(first.use_count(), 2) << what;
            // Afterwards moved holds second and b holds first, so clearing moved must end second
            // alone.
            moved.swap(b);
            EXPECT_EQ(first.use_count(), 2) << what;
            EXPECT_EQ(second.use_count(), 2) << what;
            moved = nullptr;
            EXPECT_EQ(second.use_count(), 1) << what;
            EXPECT_EQ(first.use_count(), 2) << what;
        }
        EXPECT_EQ(first.use_count(), 1) << what;
        EXPECT_EQ(second.use_count(), 1) << what;
    };
    check([](const std::shared_ptr<int>& p) { return Action([p] {}); }, "in place");
    // The 200 bytes of padding push this callable out of the in-place storage.
    check([](const std::shared_ptr<int>& p) { return Action([p, pad = std::array<char, 200>{}] {}); }, "on the heap");
}
