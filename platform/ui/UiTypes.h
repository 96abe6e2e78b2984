#pragma once

namespace platform {

// Registers the interface's component classes with the type registry and the "rect" object key with the
// template loader:
//   { "name": "Frame", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [20, 20],
//                                "offsetMax": [-20, -20] }, "components": [ ... ] }
// An object with "rect" carries a RectTransform; its members are the RectTransform's fields, applied in
// the order written (anchors before offsets). Safe to call more than once.
class UiTypes {
public:
    static void registerAll();
};

}  // namespace platform
