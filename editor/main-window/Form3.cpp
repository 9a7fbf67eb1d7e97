/*
 * Builds the centred, borderless splash window: a stretched picture, a logo and four labels, all
 * under an hourglass pointer. design zeroes the tick count and sets the timer's interval, and
 * Timer1_Timer then uses that count to step the status text and hand over to Form1.
 */
#include "editor/main-window/Form3.h"

#include "editor/main-window/Form1.h"

namespace editor {

Form3::Form3()
    : Form("Form3")
{
    on(Timer1.Tick, &Form3::Timer1_Timer);
}

void Form3::design()
{
    // Restarts the count whenever the form is designed, so the steps in Timer1_Timer begin again
    // from tick 1.
    m_ticks = 0;
    set_Caption("Please Wait..");
    set_BorderStyle(Border::none);
    set_ControlBox(false);
    set_Width(12780);
    set_Height(4725);
    set_StartUpPosition(StartPosition::center_screen);
    set_BackColor(0xE0E0E0);
    set_MousePointer(pointer::hourglass);

    Image1.move(0, 0, 12780, 4725);
    Image1.set_Stretch(true);
    Image1.set_Picture("splash");
    Image2.move(120, 120, 480, 480);
    Image2.set_Picture("logo");

    TextFont status_font;
    status_font.Name = "Trebuchet MS";
    status_font.Size = 9.75;
    status_font.Bold = true;
    Label1.move(5640, 1080, 960, 225);
    Label1.set_AutoSize(true);
    Label1.set_Caption("Loading...");
    Label1.set_ForeColor(0x404040);
    Label1.set_Font(status_font);
    Label1.set_BackStyle(0);

    TextFont title_font = status_font;
    title_font.Size = 15.75;
    Label2.move(5640, 360, 6000, 495);
    Label2.set_Caption("Brenix HTML Editor");
    Label2.set_Font(title_font);
    Label2.set_ForeColor(rgb(22, 70, 127));
    Label3.move(5640, 1680, 6000, 255);
    Label3.set_Caption("Version 5.0 Atelier Edition");
    Label3.set_ForeColor(0x404040);
    Label4.move(5640, 3960, 6000, 255);
    Label4.set_Caption("WYSIWYG web page editor");
    Label4.set_ForeColor(0x404040);
    for (Label* label : { &Label2, &Label3, &Label4 })
        label->set_BackStyle(0);
    // The element type is written out because Image and Label pointers together leave no single
    // type to deduce.
    for (Control* control : std::initializer_list<Control*> { &Image1, &Image2, &Label1, &Label2, &Label3, &Label4 })
        control->set_MousePointer(pointer::hourglass);

    // Ten ticks of this interval run the whole sequence, from first status text to unloading.
    Timer1.set_Interval(50);
}

// The tick counts are tested one after the other, not as one choice.
void Form3::Timer1_Timer()
{
    m_ticks = m_ticks + 1;
    if (m_ticks == 2)
        Label1.set_Caption("Loading Application item(s)..");
    if (m_ticks == 3) {
        Label1.set_Caption("Executing Application...");
        // At tick 3 the main window is brought up while the splash keeps ticking over it; Form1 is
        // set visible only at tick 10.
        form<Form1>().show();
        show(form<Form1>());
    }
    if (m_ticks == 6)
        Label1.set_Caption("Proccesing Code Engine...");
    if (m_ticks == 8)
        Label1.set_Caption("Please wait...");
    if (m_ticks == 10) {
        form<Form1>().set_Visible(true);
        // The timer stops before unload, so no later tick runs the sequence again.
        Timer1.set_Enabled(false);
        unload();
    }
}

} // namespace editor
