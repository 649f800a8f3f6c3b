#pragma once
// The one window of the game, with every component as a named member.

#include "app/window_state.h"
#include "game/rules/grid.h"
#include "toolkit/bitmap.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/progress_bar.h"
#include "toolkit/shape.h"
#include "toolkit/speed_button.h"
#include "toolkit/status_bar.h"
#include "toolkit/timer.h"

class TForm1 : public kw::Form {
public:
    TForm1();

    kw::SpeedButton* SpeedButton_Beenden;
    kw::SpeedButton* SpeedButton_Start;
    kw::SpeedButton* SpeedButton1;
    kw::Image* Image_Anleitung;
    kw::Shape* Shape1;
    kw::Shape* Shape2;
    kw::Label* Label_Uhr;
    kw::Shape* Shape3;
    kw::Shape* Shape_Punkte;
    kw::Label* Label_Punkte;
    kw::Label* Label_Pointsum;
    kw::Label* Label5;
    kw::Panel* Panel_Vor2;
    kw::Image* Image_VorNach_unten;
    kw::Panel* Panel_Vor1;
    kw::Image* Image_Vor_oben;
    kw::Image* Image_Nach_Oben;
    kw::Panel* Panel_NoMouseWarning;
    kw::Label* Label3;
    kw::Label* Label4;
    kw::Panel* Panel_NoSoundWarning;
    kw::Label* Label1;
    kw::Label* Label2;
    kw::Panel* Panel2;
    kw::Panel* Panel1;
    kw::Image* Image_Scheibe;
    kw::Image* Image_Frosch;
    kw::Image* Image_Haase;
    kw::Image* Image_Pferd;
    kw::Image* Image_Apfel;
    kw::Image* Image_Rind;
    kw::Image* Image_Kaktus;
    kw::Image* Image_LBallons;
    kw::Image* Image_Schwan;
    kw::Image* Image_Ente;
    kw::Image* Image_Torte;
    kw::Image* Image_Lamm;
    kw::Image* Image_Zahlenfeld;
    kw::Image* Image_Wagen;
    kw::Panel* Panel_Z[kCells];
    kw::Image* Image_ZA[kCells];
    kw::Image* Image_ZB[kCells];
    kw::Panel* Panel3;
    kw::SpeedButton* SpeedButton_leicht;
    kw::SpeedButton* SpeedButton_mittel;
    kw::SpeedButton* SpeedButton_schwer;
    kw::StatusBar* StatusBar1;
    kw::ProgressBar* ProgressBar1;
    kw::Timer* DelayTimer1;
    kw::Timer* Timer1;
    kw::Timer* Timer_Next;
    kw::Timer* Timer_Blink;
    kw::Timer* Timer_Scan;
    kw::Timer* Timer_Dwell;

    // Beside the game's record: the ways in's own state and the pace of the voice and sweep.
    TWaysIn WaysIn;
    TPacing Pacing;

    // Start-up (start_up.cpp)
    void FormCreate(kw::Component* Sender);
    void FormShow(kw::Component* Sender);
    void Panel_NoMouseWarningClick(kw::Component* Sender);
    void Panel_NoSoundWarningClick(kw::Component* Sender);

    // The cooperative delay (wait.cpp)
    void DelayTimer1Timer(kw::Component* Sender);

    // The curtains and quitting (curtains.cpp)
    void FormPaint(kw::Component* Sender);
    void SpeedButton_BeendenClick(kw::Component* Sender);

    // The levels (game/levels.cpp)
    void SpeedButton_leichtClick(kw::Component* Sender);
    // A new game (game/start.cpp)
    void SpeedButton_StartClick(kw::Component* Sender);
    // A click on a cell (game/evaluate.cpp)
    void Image_ZA00Click(kw::Component* Sender);
    // The clock, the answer time and the blink hint (game/game_timers.cpp)
    void Timer1Timer(kw::Component* Sender);
    void Timer_NextTimer(kw::Component* Sender);
    void Timer_BlinkTimer(kw::Component* Sender);
    // Stops the clock, the answer time and the blink hint.
    void StopGameTimers();
    // Switches the answer time on. Without a mouse its first tick comes later by the time
    // the way in needs (AnswerGraceMs), and so does every step of the points and the time-out.
    void StartAnswerTime();
    // The pointer over the board (game/pointer.cpp)
    void Image_ZB00MouseMove(kw::Component* Sender, int X, int Y);
    void Panel1MouseMove(kw::Component* Sender, int X, int Y);
    void FormMouseMove(kw::Component* Sender, int X, int Y);
    // Keys, switches and the resting pointer (game/access_input.cpp)
    bool FormInput(const kw::InputEvent& Event);
    void Timer_ScanTimer(kw::Component* Sender);
    void Timer_DwellTimer(kw::Component* Sender);

private:
    // The layout (layout.cpp), in list order, and the events bound to the handlers (events.cpp).
    void CreateComponents();
    void BindEvents();
};

extern TForm1* Form1;

// The Tag of Panel2, the frame around the board; Panel1, the board, has 0.
constexpr int kBoardFrameTag = 1;
