#pragma once
// The ui module: widgets, namespace engine::ui. Headless: everything a renderer would need is
// widget state that can be read.
//
// Widget           a node with its own touch listener: hit test, touch events, clone
// ImageView        a picture (remembers its file; nine-slice with its own size)
// Button           normal / pressed / disabled pictures and a title label
// Text             a measured text
// EditBox          a text field fed by the host, reporting to an EditBoxDelegate
// ScrollView       a view over a dragged, zoomable container
// ListView         a vertical list of item widgets
// VideoPlayer      a movie clock on the frame loop, with its length from the MP4 header

#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/Widget.h"
