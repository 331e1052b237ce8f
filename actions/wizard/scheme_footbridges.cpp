// The wizard's schemes "Gehwegbrücken (DIN 1072)" and "Gehwegbrücken
// (EC1/FB101)" (actions/wizard/bridge_schemes.h): the shared blocks of
// actions/wizard/scheme_build.h and the footway load cases per girder and span; the
// EC1/FB101 scheme adds unbonded and external prestress and earthquakes.
//
// Module state owned here: the two input sets, their page states and the EC
// page's one-time rebuild flag.
#include <iterator>

#include "actions/wizard/bridge_schemes.h"
#include "actions/wizard/scheme_build.h"
#include "platform/module_reset.h"

using namespace bridge_schemes;

Bridge_Scheme_Inputs Footbridge_Din1072_Inputs, Footbridge_EC_Inputs;

namespace {

// What each page was last built for (no lanes; its prestress_shown
// enables the prestress count's field).
Page_State Din1072_Page, EC_Page;
// The EC page is built again at its first event step after the start.
int EC_Page_Fresh;

Bridge_Scheme_Inputs Default_Inputs()
{
    Bridge_Scheme_Inputs in{};
    in.girders = 1, in.axes = 3, in.spans = 2;
    in.g1 = 1, in.g2 = 1;
    in.post_tensioned = 1;
    in.probable = 1;
    in.temperature = 1, in.footway = 1;
    in.prestress_count = 1;
    return in;
}

// Both pages: the basic figures, the check boxes from y 131, then from
// count_y the prestress count (while shown), the earthquake count (EC only)
// and the special count.
void Page(int view, int first, Bridge_Scheme_Inputs &in, int &prestress_shown, const Page_Box_Item *boxes,
          int box_count, int count_y, bool earthquakes)
{
    Page_Basic_Counts(view, in);
    Page_Heading(view, 10, 110, "Folgende Lastarten werden berücksichtigt");
    Page_Boxes(view, 131, boxes, box_count);
    Page_Closing_Counts(view, first, count_y, in, &prestress_shown, earthquakes);
}

// "Verkehrslasten", also without folders; the footway load cases per
// girder and span.
void Build_Footway_Traffic(Scheme_Build &b, const Bridge_Scheme_Inputs &in)
{
    Action_Record *traffic = b.Action("Verkehrslasten", ACTION_VARIABLE, PSI_VEHICLES_160);
    if (!in.footway)
        return;
    Load_Case_Folder_Record *f = b.Folder("Gehwegflächenlasten (5.0 kN/m2)", BRIDGE_FOOTWAY, traffic);
    const int girders = Items_Rounded_Up(in.girders), spans = Items_Rounded_Up(in.spans);
    for (int h = 1; h <= girders; h++)
        for (int s = 1; s <= spans; s++) {
            b.Load_Case_Format("Gehweg HT%d Feld%d links", h, s, traffic, f);
            b.Load_Case_Format("Gehweg HT%d Feld%d rechts", h, s, traffic, f);
        }
}

}  // namespace

void Page_Scheme_Footbridges_Din1072(int view, int first)
{
    Bridge_Scheme_Inputs &in = Footbridge_Din1072_Inputs;
    if (!Page_Start(view, first, in, Din1072_Page))
        return;
    const Page_Box_Item boxes[] = {
        {"Eigengewicht G1", &in.g1},
        {"Eigengewicht G2", &in.g2},
        {"Eigengewicht G3", &in.g3},
        {"Vorspannung mit sofortigem Verbund", &in.bonded},
        {"Vorspannung mit nachträgl. Verbund", &in.post_tensioned},
        {"wahrscheinliche Stützensenkung", &in.probable},
        {"mögliche Stützensenkung", &in.possible},
        {"Lagerwechsel", &in.bearing_change},
        {"Temperatur", &in.temperature},
        {"Windlasten", &in.wind},
        {"Gehwegflächenlasten", &in.footway},
    };
    Page(view, first, in, Din1072_Page.prestress_shown, boxes, static_cast<int>(std::size(boxes)), 339, false);
}

void Page_Scheme_Footbridges_EC(int view, int first)
{
    Bridge_Scheme_Inputs &in = Footbridge_EC_Inputs;
    // The count row follows the bonded switches only: unbonded and external
    // prestress use the count too, but do not show it.
    if (!Page_Start(view, first, in, EC_Page, EC_Page_Fresh != 0))
        return;
    if (!first)
        EC_Page_Fresh = 0;
    const Page_Box_Item boxes[] = {
        {"Eigengewicht G1", &in.g1},
        {"Eigengewicht G2", &in.g2},
        {"Eigengewicht G3", &in.g3},
        {"hor. Erddruck aus Bodeneigengewicht", &in.earth},
        {"Vorspannung mit sofortigem Verbund", &in.bonded},
        {"Vorspannung mit nachträgl. Verbund", &in.post_tensioned},
        {"Vorspannung ohne Verbund", &in.unbonded},
        {"externe Vorspannung", &in.external},
        {"wahrscheinliche Stützensenkung", &in.probable},
        {"mögliche Stützensenkung", &in.possible},
        {"Lagerwechsel", &in.bearing_change},
        {"Temperatur", &in.temperature},
        {"Windlasten", &in.wind},
        {"Gehwegflächenlasten", &in.footway},
    };
    Page(view, first, in, EC_Page.prestress_shown, boxes, static_cast<int>(std::size(boxes)), 393, true);
}

void Build_Scheme_Footbridges_Din1072()
{
    Bridge_Scheme_Inputs &in = Footbridge_Din1072_Inputs;
    Hold_Counts(in);
    Scheme_Build b;
    Build_Permanent_Block(b, in, "Eg (HT %d)", Items_Rounded_Up(in.girders), nullptr);
    Build_Prestress_Block(b, in, BLOCK_DIN1072, Items_Rounded_Up(in.prestress_count));
    Build_Settlement_Block(b, in, Items_Rounded_Up(in.axes));
    Build_Temperature_Block(b, in);
    Build_Wind_Block(b, in);
    Build_Footway_Traffic(b, in);
    Build_Accidental_Block(b, 0, Items_Rounded_Up(in.special_count));
    Finish_Build();
}

void Build_Scheme_Footbridges_EC()
{
    Bridge_Scheme_Inputs &in = Footbridge_EC_Inputs;
    Hold_Counts(in);
    Scheme_Build b;
    // A single G1 load case: the girder count does not enter it.
    Build_Permanent_Block(b, in, nullptr, 0, "Eg Hauptträger");
    Build_Prestress_Block(b, in, BLOCK_EC, Items_Rounded_Up(in.prestress_count));
    Build_Settlement_Block(b, in, Items_Rounded_Up(in.axes));
    Build_Temperature_Block(b, in);
    Build_Wind_Block(b, in);
    Build_Footway_Traffic(b, in);
    Build_Accidental_Block(b, Items_Rounded_Up(in.earthquake_count), Items_Rounded_Up(in.special_count));
    Finish_Build();
}

void Reset_Footbridge_Schemes()
{
    Footbridge_Din1072_Inputs = Footbridge_EC_Inputs = Default_Inputs();
    Din1072_Page = EC_Page = Page_State{0, 1};
    EC_Page_Fresh = 1;
}
WALL_MODULE_RESET("actions", Reset_Footbridge_Schemes);

namespace {
// The inputs hold their start values before the first run.
const bool Inputs_Started = (Reset_Footbridge_Schemes(), true);
}  // namespace
