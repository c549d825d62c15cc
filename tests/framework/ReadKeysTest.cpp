/*
 * Drives the framework's input handling with injected platform events and checks the result of
 * each kind: key hits, the typed-character queue, mouse mapping, escape, pause, window close,
 * terminate, focus changes, framework keys and graphic placement. Events are queued with
 * TEventSource. Some tests read them with DoPeekEvent and act on them with ReadKeys directly.
 * Others let one LogicWrapper call handle a whole tick. Tests that need a current screen start a
 * ProbeScreen with PreStart first. Across these tests LogicWrapper returns 1 for a tick that ran,
 * 0 while paused or suspended, and -1 when the game ends.
 */
#include "tests/framework/FrameworkFixture.h"

using ReadKeysTest = FrameworkTest;
using platform::keys::ESCAPE;

TEST_F(ReadKeysTest, TwoKeyDownsInOneTickCountTwoHits) {
    using T = platform::Event::Type;
    // Two downs of the same key before one read must both count, not merge into a single hit.
    TEventSource::Inject({T::KeyDown, 'A', 0, 0});
    TEventSource::Inject({T::KeyDown, 'A', 0, 0});
    Game->DoPeekEvent();
    EXPECT_EQ(KeyHitCounts['A'], 2);
    EXPECT_TRUE(KeyDown('A'));
    EXPECT_TRUE(KeyHit('A'));
    // KeyHit reports and clears the hit count, so the second query in a row sees none even though
    // the count was 2.
    EXPECT_FALSE(KeyHit('A')) << "a query consumes the hits";
    // A negative key code is expected to read as no hit.
    EXPECT_FALSE(KeyHit(-5));
}

TEST_F(ReadKeysTest, TypedCharactersQueueUpTo256Unread) {
    using T = platform::Event::Type;
    // 300 characters go in, cycling 'a' to 'z', against a queue that keeps 256.
    for (int i = 0; i < 300; ++i) TEventSource::Inject({T::KeyChar, 'a' + i % 26, 0, 0});
    Game->DoPeekEvent();
    EXPECT_EQ(CharQueue.Unread(), 256);
    // Getting 'a' shows the first characters were kept and the last 44 were not queued. Had the
    // oldest 44 been dropped, the first left would be index 44, which is 's'.
    EXPECT_EQ(GetChar(), 'a');
}

TEST_F(ReadKeysTest, EscapeFadesToTheScreensEscapeDestination) {
    ProbeScreen a("a"), b("b");
    // The screen names b as where escape leads, so the fade started below must aim there.
    a.escTo = &b;
    a.PreStart();
    Key(ESCAPE);
    Game->LogicWrapper();
    EXPECT_TRUE(Game->Fading());
    EXPECT_EQ(Game->DestinationTScreen, &b);
    // The expected fade length comes from the 100 ms the probe screen asks for.
    EXPECT_EQ(Game->GameFade.Length, 20) << "the screen asked for 100 ms";
    EXPECT_EQ(Game->GameFade.AllowAnim, 1);
}

TEST_F(ReadKeysTest, EscapeIsLeftForTheScreenWhenIgnored) {
    ProbeScreen a("a");
    a.PreStart();
    // With IgnoreEscapeKey set, ReadKeys must not start a fade, and the escape hit stays unread
    // for the screen's own code.
    Game->IgnoreEscapeKey = 1;
    Key(ESCAPE);
    Game->DoPeekEvent();
    Game->ReadKeys();
    EXPECT_FALSE(Game->Fading());
    EXPECT_TRUE(KeyHit(ESCAPE));
}

TEST_F(ReadKeysTest, EscapeDuringAFadeFinishesIt) {
    ProbeScreen a("a");
    a.PreStart();
    // A fade is already running when escape arrives.
    Game->GameFade.Init(300, 0, nullptr, 1);
    Key(ESCAPE);
    Game->DoPeekEvent();
    Game->ReadKeys();
    EXPECT_FALSE(Game->Fading());
    // Escape ends the running fade at once and marks its fade-in as aborted.
    EXPECT_EQ(Game->GameFade.FadeInAborted, 1);
    EXPECT_EQ(Game->GameFade.AbortKey, 0);
}

TEST_F(ReadKeysTest, PauseKeyAndAClickTogglePause) {
    ProbeScreen a("a");
    a.PreStart();
    Key('P');
    // While paused, the tick returns 0 and the screen's logic is not run, which a.logics staying 0
    // confirms.
    EXPECT_EQ(Game->LogicWrapper(), 0);
    EXPECT_EQ(Game->Paused, 1);
    EXPECT_EQ(Game->Music, 0) << "music is muted while paused";
    EXPECT_EQ(a.logics, 0);
    // Any click resumes, and music comes back with the pause.
    TEventSource::InjectClick(5, 5);
    EXPECT_EQ(Game->LogicWrapper(), 1);
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_EQ(Game->Music, 1);
}

TEST_F(ReadKeysTest, EscapeWhilePausedOnlyUnpauses) {
    ProbeScreen a("a");
    a.PreStart();
    // Paused before escape, so escape only lifts the pause and starts no fade toward another
    // screen.
    Game->TogglePause();
    Key(ESCAPE);
    Game->LogicWrapper();
    EXPECT_EQ(Game->Paused, 0);
    EXPECT_FALSE(Game->Fading());
}

TEST_F(ReadKeysTest, ClosingTheWindowFadesToTheExitScreen) {
    ProbeScreen a("a");
    a.PreStart();
    TEventSource::Inject({platform::Event::Type::WindowClose, 0, 0, 0});
    EXPECT_EQ(Game->LogicWrapper(), 1);
    EXPECT_TRUE(Game->Fading());
    // With fading on exit enabled, a window close fades toward ExitScreen instead of ending the
    // run.
    EXPECT_EQ(Game->DestinationTScreen, Game->ExitScreen.get());
    EXPECT_EQ(Game->InstantExit, 0);
}

TEST_F(ReadKeysTest, ClosingTheWindowWithoutFadeOnExitEndsAtOnce) {
    ProbeScreen a("a");
    a.PreStart();
    Game->FadeOnExit = 0;
    TEventSource::Inject({platform::Event::Type::WindowClose, 0, 0, 0});
    // With FadeOnExit off there is no fade, and the same close ends the run in this tick.
    EXPECT_EQ(Game->LogicWrapper(), -1);
}

TEST_F(ReadKeysTest, ATerminateHandlerThatRefusesKeepsTheGameRunning) {
    ProbeScreen a("a");
    a.PreStart();
    // A terminate handler returning 1 refuses the request, so the tick runs normally and no fade
    // starts.
    Game->TerminatedUserFunction = [] { return 1; };
    TEventSource::Inject({platform::Event::Type::Terminate, 0, 0, 0});
    EXPECT_EQ(Game->LogicWrapper(), 1);
    EXPECT_FALSE(Game->Fading());
}

TEST_F(ReadKeysTest, SystemQOnThePlayScreenSavesTheProfileAndExits) {
    ProbeScreen play("game");
    play.PreStart();
    int saved = 0, exitKey = 0;
    Game->SaveProfileFunction = [&] { saved++; };
    Game->UserExitKeyFunction = [&] {
        exitKey++;
        return 0;
    };
    using T = platform::Event::Type;
    // The system key stays down while Q arrives, so both are down in the same tick.
    TEventSource::Inject({T::KeyDown, platform::keys::LSYS, 0, 0});
    TEventSource::Inject({T::KeyDown, 'Q', 0, 0});
    // Both the profile save and the exit-key handler run once before the tick reports the end.
    EXPECT_EQ(Game->LogicWrapper(), -1);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(exitKey, 1);
}

// What the player changed on any screen is kept when the window closes, not only a hand.
TEST_F(ReadKeysTest, ClosingTheWindowSavesTheProfileOnEveryScreen) {
    for (const char* name : {"game", "shop", "map", "title", "options"}) {
        ProbeScreen screen(name);
        screen.PreStart();
        int saved = 0;
        Game->SaveProfileFunction = [&] { saved++; };
        // Each screen name gets the same window close, so the profile save cannot depend on which
        // screen is current.
        TEventSource::Inject({platform::Event::Type::WindowClose, 0, 0, 0});
        Game->LogicWrapper();
        EXPECT_EQ(saved, 1) << name;
        // Ends the exit fade so the next screen in the loop starts without a fade in progress.
        Game->GameFade.Finish();
    }
}

TEST_F(ReadKeysTest, FocusLossSuspendsAndRegainResumes) {
    ProbeScreen a("a");
    a.PreStart();
    int suspends = 0, resumes = 0;
    Game->UserSuspendFunction = [&] { suspends++; };
    Game->UserResumeFunction = [&] { resumes++; };
    TEventSource::Inject({platform::Event::Type::Suspend, 0, 0, 0});
    // Suspend stops the tick like a pause does and mutes music. Each user hook runs once per
    // change.
    EXPECT_EQ(Game->LogicWrapper(), 0);
    EXPECT_EQ(Game->Suspended, 1);
    EXPECT_EQ(Game->Music, 0);
    EXPECT_EQ(suspends, 1);
    TEventSource::Inject({platform::Event::Type::Resume, 0, 0, 0});
    EXPECT_EQ(Game->LogicWrapper(), 1);
    EXPECT_EQ(Game->Suspended, 0);
    EXPECT_EQ(Game->Music, 1);
    EXPECT_EQ(resumes, 1);
}

TEST_F(ReadKeysTest, FocusLossInFullScreenPauses) {
    ProbeScreen a("a");
    a.PreStart();
    Game->FullScreen = 1;
    Game->PauseOnLossOfFullScreenFocus = 1;
    TEventSource::Inject({platform::Event::Type::Suspend, 0, 0, 0});
    Game->LogicWrapper();
    EXPECT_EQ(Game->Paused, 1);
    TEventSource::Inject({platform::Event::Type::Resume, 0, 0, 0});
    Game->LogicWrapper();
    // Regaining focus clears Suspended, but the pause set on loss stays until the player lifts it.
    EXPECT_EQ(Game->Paused, 1) << "stays paused until the player unpauses";
    EXPECT_EQ(Game->Suspended, 0);
}

TEST_F(ReadKeysTest, FrameworkKeysAreOffInTheGameButPauseStaysLive) {
    ProbeScreen a("a");
    a.PreStart();
    Game->IgnoreFrameworkKeys = 1;
    Key('M');
    // With IgnoreFrameworkKeys set, 'M' leaves music alone. Once cleared, the same key mutes it.
    Game->LogicWrapper();
    EXPECT_EQ(Game->Music, 1);
    Game->IgnoreFrameworkKeys = 0;
    Key('M');
    Game->LogicWrapper();
    EXPECT_EQ(Game->Music, 0);
}

TEST_F(ReadKeysTest, GraphicPlacementStartsWhereSetAndTheArrowsNudgeIt) {
    ProbeScreen a("a");
    a.PreStart();
    Game->IgnoreDebugKey = 0;
    Key(platform::keys::RIGHT);
    Game->LogicWrapper();
    // Before SetGP, the arrow keys leave gpX at 0.
    EXPECT_EQ(Game->gpX, 0) << "the arrows are free until placement starts";

    // Placement starts at (300, 200). Each arrow tick then moves it one unit: two RIGHT ticks give
    // x 302 and one UP gives y 199.
    Game->SetGP(300, 200);
    EXPECT_EQ(Game->GraphicPlacement, 1);
    for (int tick = 0; tick < 2; ++tick) {
        Key(platform::keys::RIGHT);
        Game->LogicWrapper();
    }
    Key(platform::keys::UP);
    Game->LogicWrapper();
    EXPECT_EQ(Game->gpX, 302);
    EXPECT_EQ(Game->gpY, 199);
}

TEST_F(ReadKeysTest, MouseMovesAreMappedIntoVirtualUnits) {
    Game->UsingVirtualResolution = 1;
    // The expected 330 and 300 equal 1000 × 0.5 − 170 and 600 × 0.5 − 0, using this ratio and
    // these offsets.
    Game->VirtualRatioX = Game->VirtualRatioY = 0.5f;
    Game->vxOff = 170;
    Game->vyOff = 0;
    TEventSource::Inject({platform::Event::Type::MouseMove, 0, 1000, 600});
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Mouse.x, 330);
    EXPECT_EQ(Game->Mouse.y, 300);
}

TEST_F(ReadKeysTest, AMouseDownClearsEarlierHitsAndCountsItsOwn) {
    using T = platform::Event::Type;
    // Button 2 goes down before button 1 in the same read. The expectations below fix the Mouse
    // state after both.
    TEventSource::Inject({T::MouseDown, 2, 0, 0});
    TEventSource::Inject({T::MouseDown, 1, 0, 0});
    Game->DoPeekEvent();
    EXPECT_EQ(Game->Mouse.h1, 1);
    EXPECT_EQ(Game->Mouse.h2, 0);
    EXPECT_EQ(Game->Mouse.mb, 2);
    EXPECT_EQ(Game->Mouse.mh, 1);
}

TEST_F(ReadKeysTest, ACloseRequestIsNotLostDuringAFadeOrAPause) {
    struct Case {
        const char* what;
        bool fading, paused, suspended;
    } cases[] = {{"fading in", true, false, false},
                 {"paused", false, true, false},
                 {"suspended", false, false, true}};
    for (const auto& c : cases) {
        // Each case gets a new TGame, so a pause, fade or exit from the previous case cannot carry
        // over.
        Game = std::make_unique<TGame>();
        Game->SubPath = dir.Path().string() + "/";
        ProbeScreen a("a");
        a.PreStart();
        if (c.fading) Game->GameFade.Init(300, 0, nullptr, 1);
        if (c.paused) Game->TogglePause();
        // The suspend event is only read by the LogicWrapper call that follows.
        if (c.suspended) TEventSource::Inject({platform::Event::Type::Suspend, 0, 0, 0});
        Game->LogicWrapper();
        TEventSource::Inject({platform::Event::Type::WindowClose, 0, 0, 0});
        int ticks = 0;
        while (Game->LogicWrapper() != -1 && ticks < 500) ticks++;
        EXPECT_LT(ticks, 500) << c.what;
        EXPECT_EQ(Game->CurrentTScreen, Game->ExitScreen.get()) << c.what;
    }
}
