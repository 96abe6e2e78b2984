#pragma once

// Game-wide switches and settings. The sound switches: 1 = on, 0 = off, kept in the preference
// store under "BgmOn" and "EffOn" (MGSound::init reads them, the options panel writes them).
class Environments {
public:
    Environments() = delete;

    static inline int _bgmOn = 1;
    static inline int _effOn = 1;
};
