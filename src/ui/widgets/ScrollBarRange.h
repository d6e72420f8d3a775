#pragma once

// The arithmetic of a scroll bar along its axis: a track as long as the
// view, a slider as long as the view's share of the content, and the
// mapping between the slider's place on the track and the content offset.
// Offsets run from -scrollRange() (the content's start in view) to 0 (its
// end in view); slider places are measured from the track's middle towards
// the end of the content.
struct ScrollBarRange {
    double view = 0;
    double content = 0;

    // view x (view / content); none for no content.
    double sliderLength() const;
    double sliderTravel() const { return view - sliderLength(); }
    double scrollRange() const { return content - view; }
    // Only content longer than the view maps onto the track; otherwise every
    // mapping below has no range.
    bool canScroll() const { return scrollRange() > 0 && sliderTravel() > 0; }

    // The slider's place for a content offset: -travel/2 at the start,
    // +travel/2 at the end; beyond them while the content is pulled past an end.
    double sliderAt(double offset) const;
    bool onTrack(double slider) const;
    double clampToTrack(double slider) const;
    // How far the content moves, against the slider's direction, for a move
    // of the slider.
    double contentMoveFor(double sliderMove) const { return sliderMove * scrollRange() / sliderTravel(); }
    // The slider's move for a tap on the track at `tap`, both in the track's
    // own coordinates along its axis: the slider's edge on the side of the
    // tap's half of the track (its lower or left edge for the lower or left
    // half, the middle included) comes to the tap.
    double sliderMoveForTap(double tap, double slider) const;
};
