// The start of a listing: the opening of the listing file with its
// contents entry (Open_Listing) and the page head (Write_Page_Head): the
// program's version line at the right, the title block, an optional picture
// of the component, the block of material lines beside it and up to three
// caller sections framed as table blocks.  Besides, Make_Material_Lines,
// which turns a reinforced-concrete design into the material texts of the
// page head.  Every text from outside (titles, headings, material texts,
// picture names, position) is cleaned of line ends and the quote bytes
// before it is written.
//
// The version text belongs to the national-annex layer, which the listing
// does not call: the caller installs the reader (Set_Program_Version_Reader,
// the wall listing hands Read_Program_Version); without one the version line
// is left out.
//
// Owns the Page_Head record type (the caller owns each record) and the
// installed version reader.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A caller section of the page head: writes its lines into the open frame.
typedef void (*Page_Head_Section)(FILE *stream, intptr_t user_data);

struct Page_Head {
    const char *subtitle;       // second line of the title block
    const char *title;          // first line of the title block
    const char *extra_heading;  // caption of the third section
    int picture_number;         // "QLM_%03d.OCM"; negative: no picture
    double picture_width;       // cm; without picture the material block's margin
    double picture_height;      // cm
    double reserved;            // not read
    const char *reinforcement_2;
    const char *concrete;
    const char *material_safety;
    const char *reinforcement;
    const char *exposure_class;
    double y_offset;            // cm, vertical move after the title block
    intptr_t user_data;         // handed to the three sections
    Page_Head_Section section_1;  // beside the picture
    Page_Head_Section section_2;
    Page_Head_Section section_3;  // under extra_heading
    int third_part;             // 0: the head ends before the third section
    const char *second_picture; // name of a second picture beside the first
};

// Opens listing_name (the job's "_%02d.RBL") behind the job's base path for
// writing through the file writer (platform/file_replace.h): the stream
// writes a temporary beside the listing, and its fclose puts the whole
// listing in place (or, failing, leaves the old one).  NULL when the name
// does not fit or the listing is refused or cannot be made; the writer's
// last failure then says why.  Unless continued, "#NEWPAGE";
// then RBL_setFlags RBL_FLAGS_STANDARD, RBL_setLayout RBL_PAGE_LAYOUT_COMPONENT and the contents entry of
// position and title (either may be empty or NULL).
FILE *Open_Listing(const char *listing_name, const char *position, const char *title, int continued);

// Every field as after initialisation: texts and sections NULL, picture
// number -1, sizes 0, third_part 1.  Returns the record.
Page_Head *Init_Page_Head(Page_Head *head);

// The product code of an application number: 101 "R7-KTR01", 100
// "R7-LIMES", 58 "R7-QLM58", 56 "R7-QLM56", any other "R7-PRISM".
const char *Page_Head_Product_Code(int application_number);

// Reads the version text of a product ("R7-KTR01"); NULL when there is none.
typedef const char *(*Program_Version_Reader)(const char *product_code);
// Installs the reader of the version text (NULL: no version line).
void Set_Program_Version_Reader(Program_Version_Reader reader);
// The installed reader, NULL when there is none.
Program_Version_Reader Get_Program_Version_Reader();

// Writes the page head on the open stream (which must not be NULL) and
// returns 0 when third_part is 0, else 1 (the third part written).  The
// writes are not checked here: the listing driver checks the stream.
int Write_Page_Head(FILE *stream, const Page_Head *head);

// The design data that the material texts are made of (a reinforced-
// concrete component's design record, as far as the page head reads it).
struct Material_Design {
    int has_concrete;
    int concrete_class;          // index; 5..17 lightweight classes
    int lightweight;             // the record marks the concrete as lightweight
    const char *concrete_name;   // class name of the concrete record
    int concrete_kind;           // 30: user values
    double alpha;
    int alpha_excluded[3];       // any set: no alpha text
    const char *steel_name;
    int steel_kind;              // 13: user values
    const char *upper_steel_name;
    int upper_steel_kind;
    double gamma_steel, gamma_concrete;
    int exposure;                // index into exposure_names; 0 none
    const char *exposure_names;  // entries of five characters each
    int exposure_count;
};

// Fills the texts that are given (each may be NULL; each is emptied first).
void Make_Material_Lines(const Material_Design *design, int two_layers, int with_alpha, int with_factors,
                         std::string *concrete, std::string *reinforcement_below, std::string *reinforcement_above,
                         std::string *safety, std::string *exposure);

// For tests: no version reader.
void Reset_Page_Head_For_Tests();
