// The grammar of project files. docs/file-formats.md describes them.
//
// Every list of items has an "error" alternative, so a mistake costs one item and not the rest of the file. Its
// action lists a message and has the token stream skip to a place where reading can go on. Where one value has a
// message of its own, the item is split behind that value: this takes the value's error state off the stack, so that
// it is not blamed for what follows.

%require "3.6"
%expect 0
%define api.pure full
%define api.prefix {qvl}
%define api.token.prefix {TOKEN_}
%param {qv::QvlParser& p}

%code requires {
namespace qv {
struct QvlParser;
struct Token;
}
}

%code {
#include "model/qvl/parser.h"
#include "resources/ids/project_file.h"

using namespace qv;

static int qvllex(QVLSTYPE* value, QvlParser& p) {
    value->token = &p.tokens.Next();
    return value->token->kind;
}

static void qvlerror(QvlParser& p, const char*) {
    p.QvlParseError();
}

#define RECOVER(message, skip) (p.Recover(message, Skip::skip), yyclearin)
#define STOP_UNLESS(accepted) if (!(accepted)) YYABORT
}

%union {
    const qv::Token* token;
    double real;
    long long integer;
    unsigned colour;
    int code;
    char letter;
    bool flag;
}

%token <token> WORD INTEGER REAL
%token <token> INTEGER_OR_WORD REAL_OR_WORD  // "12" and "1e5", which can be names too
%token <token> RAW_TEXT       // a value that the lexer read up to its delimiter
%token <token> COMMENT_LINE   // "PAR {...}"
%token UNEXPECTED             // never reaches the parser

%token <token> PROJECT NAME TITLE AUTHOR DATEFORMAT LASTCHANGE CREATED SHELL COMMENTTEXT EXPLANATION PAR ON OFF
%token <token> SHELLOPTIONS ONLINE_REFRESHTIME ONLINE_TIMEOUTCOUNT ONLINE_CODE ONLINE_TRACE_BUFFER COMMENTS QVL_BUFFER
%token <token> PASSWORD PUBLIC_IO FAST_CMBF FAST_COA FILE_CODE BTYPE BITS_8 BITS_16 BITS_32 DOUBLE C_TYPE ANSI KR
%token <token> MODEL VARIABLE_SECTION LVAR BASEVAR LVRANGE MIN MAX MINDEF MAXDEF DEFAULT_OUTPUT RESOLUTION XGRID YGRID
%token <token> SHOWGRID SNAPTOGRID COLOR RED GREEN BLUE DDECONNECT DDESERVER DDETOPIC DDEITEM TERM TERMNAME PARAMSTR
%token <token> POINTS OPEN SHAPE S_SHAPE LINEAR LINEAR_NEGATIVE INVERSE
%token <token> OBJECT_SECTION INTERFACE INPUT OUTPUT DISPLAY FUZZY LUT CMBF FCMBF FORCE COA COABSUM COM FCOA FCOABSUM
%token <token> HYPERCOM MOM MOMBSUM NO STEPS POS RULEBLOCK AGGREGATION MIN_MAX MIN_AVG GAMMA RESULT_AGGR BSUM RULES IF
%token <token> AND THEN WITH REMARK TEXT FONTSPEC FONTNAME
%token <token> ONLINE TIMESTAMP

%type <token> name number keyword
%type <real> real
%type <integer> integer
%type <colour> colour_item
%type <code> option_switch buffer_switch dde_text aggregation_operator
%type <letter> base_type c_type input_method output_method
%type <flag> on_off dde_connect buffer_head

%%

file
    : top_level
    | file top_level
    ;

top_level
    : PROJECT '{' { p.BeginProject(); } header options model '}' { p.EndProject(); }
    | ONLINE '{' online_items '}'
    | error { RECOVER(p.sawProject ? 0 : IDS_QVL_BAD_HEADER, ToBlock); }
    ;

online_items
    : %empty
    | online_items TIMESTAMP '=' RAW_TEXT ';' { p.header.SetTimeStamp($4->text); }
    | online_items error                      { RECOVER(0, Item); }
    ;

// ---- Header

header
    : NAME '=' RAW_TEXT ';' { p.header.SetTitle($3->text); }
    | error                 { RECOVER(IDS_QVL_BAD_HEADER, Item); }
    | header header_item
    ;

header_item
    : TITLE '=' RAW_TEXT ';'      { p.header.SetTitle($3->text); }
    | AUTHOR '=' RAW_TEXT ';'     { p.header.SetAuthor($3->text); }
    | DATEFORMAT '=' RAW_TEXT ';' { p.header.SetDateFormat($3->text); }
    | LASTCHANGE '=' RAW_TEXT ';' { p.header.SetLastChange($3->text); }
    | CREATED '=' RAW_TEXT ';'    { p.header.SetCreated($3->text); }
    | SHELL '=' RAW_TEXT ';'      { p.header.FrameCheckShellName($3->text); }
    | COMMENTTEXT { p.BeginComment(IDS_QVL_BAD_HEADER); } comment { p.header.SetComment(p.comment); }
    | error                       { RECOVER(IDS_QVL_BAD_HEADER, Item); }
    ;

// ---- Shell options

options
    : %empty                            { p.options.Apply(); }
    | SHELLOPTIONS '{' option_items '}' { p.options.Apply(); }
    ;

option_items
    : %empty
    | option_items option_item
    ;

option_item
    : ONLINE_REFRESHTIME '=' integer ';'  { p.options.refreshTime = $3; }
    | ONLINE_TIMEOUTCOUNT '=' integer ';' { p.options.timeout = $3; }
    | option_value ';'
    | option_switch '=' error             { RECOVER(IDS_QVL_BAD_SWITCH, Item); }
    | buffer_switch '=' '(' error         { RECOVER(IDS_QVL_BAD_SWITCH, Item); }
    | BTYPE '=' error                     { RECOVER(IDS_QVL_BAD_BTYPE, Item); }
    | C_TYPE '=' error                    { RECOVER(IDS_QVL_BAD_CTYPE, Item); }
    | error                               { RECOVER(IDS_QVL_BAD_OPTIONS, Item); }
    ;

option_value
    : option_switch '=' on_off                    { p.options.SetSwitch($1, $3); }
    | buffer_head ',' PAR '(' integer ')' ')'     { if ($1) p.options.traceSize = $5; }
    | BTYPE '=' base_type                         { p.options.baseType = BaseType{$3}; }
    | C_TYPE '=' c_type                           { p.options.cType = CType{$3}; }
    ;

option_switch
    : ONLINE_CODE { $$ = $1->kind; }
    | COMMENTS    { $$ = $1->kind; }
    | PASSWORD    { $$ = $1->kind; }
    | PUBLIC_IO   { $$ = $1->kind; }
    | FAST_CMBF   { $$ = $1->kind; }
    | FAST_COA    { $$ = $1->kind; }
    | FILE_CODE   { $$ = $1->kind; }
    ;

buffer_switch
    : ONLINE_TRACE_BUFFER { $$ = $1->kind; }
    | QVL_BUFFER          { $$ = $1->kind; }
    ;

// True when the parameter that follows means something.
buffer_head
    : buffer_switch '=' '(' on_off { p.options.SetSwitch($1, $4); $$ = $1 == TOKEN_ONLINE_TRACE_BUFFER; }
    ;

base_type
    : BITS_8  { $$ = BTYPE_8_BIT; }
    | BITS_16 { $$ = BTYPE_16_BIT; }
    | BITS_32 { $$ = BTYPE_32_BIT; }
    | DOUBLE  { $$ = BTYPE_DOUBLE; }
    ;

c_type
    : ANSI { $$ = CTYPE_ANSI; }
    | KR   { $$ = CTYPE_KR; }
    ;

// ---- Model

model
    : %empty
    | MODEL '{' model_errors variable_section object_section '}'
    | MODEL error { RECOVER(IDS_QVL_BAD_MODEL, ToBlock); }
    ;

model_errors
    : %empty
    | model_errors error { RECOVER(IDS_QVL_BAD_MODEL, ToBlock); }
    ;

// ---- Variables

variable_section
    : %empty
    | VARIABLE_SECTION '{' variables '}'
    ;

variables
    : %empty
    | variables variable_head variable_items '}' { p.variables.End(); }
    | variables LVAR '{' error                   { RECOVER(IDS_QVL_BAD_VARIABLE, WholeBlock); }
    | variables LVAR error                       { RECOVER(IDS_QVL_BAD_VARIABLE, ToBlock); }
    | variables error                            { RECOVER(IDS_QVL_BAD_VARIABLE_SECTION, ToBlock); }
    ;

variable_head
    : LVAR '{' NAME '=' name { p.variables.Begin($5->text); }
    ;

variable_items
    : ';'
    | error { RECOVER(IDS_QVL_BAD_VARIABLE, Item); }
    | variable_items variable_item
    ;

variable_item
    : BASEVAR '=' RAW_TEXT ';' { p.variables.SetBaseVar($3->text); }
    | LVRANGE '=' MIN '(' real[min] ')' ',' MAX '(' real[max] ')' ','
                  MINDEF '(' integer[minDef] ')' ',' MAXDEF '(' integer[maxDef] ')' ','
                  DEFAULT_OUTPUT '(' real[output] ')' ';'
        { p.variables.SetRange($min, $max, $minDef, $maxDef, $output); }
    | grid_snap ')' ';'    { p.variables.SetResolution(); }
    | grid_steps error     { RECOVER(IDS_QVL_BAD_SWITCH, Item); }
    | grid_show error      { RECOVER(IDS_QVL_BAD_SWITCH, Item); }
    | EXPLANATION { p.BeginComment(IDS_QVL_BAD_VARIABLE); } comment { p.variables.SetExplanation(p.comment); }
    | COMMENTTEXT { p.BeginComment(IDS_QVL_BAD_VARIABLE); } comment { p.variables.SetComment(p.comment); }
    | colour_item          { p.variables.SetColour($1); }
    | dde_connect          { p.variables.SetDdeConnect($1); }
    | dde_text '=' RAW_TEXT ';' { p.variables.SetDdeText($1, $3->text); }
    | TERM '{' { p.variables.BeginTerm(); } term_items '}' { p.variables.EndTerm(); }
    | error                { RECOVER(IDS_QVL_BAD_VARIABLE, Item); }
    ;

grid_steps
    : RESOLUTION '=' XGRID '(' real[x] ')' ',' YGRID '(' real[y] ')' ',' SHOWGRID '('
        { p.variables.grid.x = $x; p.variables.grid.y = $y; }
    ;

grid_show
    : grid_shown ')' ',' SNAPTOGRID '('
    ;

grid_shown
    : grid_steps on_off { p.variables.grid.show = $2; }
    ;

grid_snap
    : grid_show on_off { p.variables.grid.snap = $2; }
    ;

term_items
    : %empty
    | term_items term_item
    ;

term_item
    : TERMNAME '=' name ';'             { p.variables.SetTermName($3->text); }
    | PARAMSTR '=' '(' RAW_TEXT ')' ';' { p.variables.SetTermParamStr($4->text); }
    | POINTS '=' points ';'             { p.variables.SetTermPoints(); }
    | POINTS '=' points ':' OPEN '(' real[low] ',' real[high] ')' ';'
        { p.variables.SetTermPoints(); p.variables.SetTermLearnRange($low, $high); }
    | SHAPE '=' LINEAR ';'              { p.variables.SetTermShape(SHAPE_LINEAR); }
    | SHAPE '=' LINEAR_NEGATIVE ';'     { p.variables.SetTermShape(SHAPE_LINEAR_NEGATIVE); }
    | SHAPE '=' '(' S_SHAPE ',' PAR '(' real ')' ')' ';' { p.variables.SetTermSShape($real); }
    | colour_item                       { p.variables.SetColour($1); }
    | dde_connect                       { p.variables.SetDdeConnect($1); }
    | dde_text '=' RAW_TEXT ';'         { p.variables.SetDdeText($1, $3->text); }
    | INVERSE '=' ON ';'                { p.variables.AddInverseTerm(); }
    | error                             { RECOVER(IDS_QVL_BAD_TERM, RestOfBlock); }
    ;

points
    : '(' real[x] ',' real[y] ')'            { p.variables.points = {{$x, $y}}; }
    | points ',' '(' real[x] ',' real[y] ')' { p.variables.points.push_back({$x, $y}); }
    ;

dde_connect
    : DDECONNECT '=' name ';' { $$ = $3->kind == TOKEN_ON; }
    | DDECONNECT '=' error    { $$ = false; RECOVER(0, Item); }
    ;

dde_text
    : DDESERVER { $$ = $1->kind; }
    | DDETOPIC  { $$ = $1->kind; }
    | DDEITEM   { $$ = $1->kind; }
    ;

// ---- Worksheet objects

object_section
    : %empty
    | OBJECT_SECTION '{' objects '}'
    ;

objects
    : %empty
    | objects object
    ;

object
    : INTERFACE '{' { p.interfaces.Begin(); } interface_items '}' { p.interfaces.End(); }
    | RULEBLOCK '{' { p.blocks.Begin(); } block_heads block_items rule_list '}' { p.blocks.End(); }
    | REMARK '{' { p.remarks.Begin(); } remark_items '}' { p.remarks.End(); }
    | INTERFACE error { RECOVER(IDS_QVL_BAD_OBJECT, ToBlock); }
    | RULEBLOCK error { RECOVER(IDS_QVL_BAD_OBJECT, ToBlock); }
    | REMARK error    { RECOVER(IDS_QVL_BAD_OBJECT, ToBlock); }
    | error           { RECOVER(IDS_QVL_BAD_OBJECT_SECTION, ToBlock); }
    ;

// ---- Interfaces

interface_items
    : %empty
    | interface_items interface_item
    ;

interface_item
    : interface_method ')' ';'
    | input_variable error              { RECOVER(IDS_QVL_BAD_INPUT_METHOD, Item); }
    | output_variable error             { RECOVER(IDS_QVL_BAD_OUTPUT_METHOD, Item); }
    | PARAMSTR '=' '(' RAW_TEXT ')' ';' { p.interfaces.SetParamStr($4->text); }
    | POS '=' integer[x] ',' integer[y] ';' { p.interfaces.SetPosition(p.Position($x, $y)); }
    | error                             { RECOVER(IDS_QVL_BAD_INTERFACE, Item); }
    ;

input_variable
    : INPUT '=' '(' name ',' { p.interfaces.Create($name->text, ITFC_KIND_INPUT); }
    ;

output_variable
    : OUTPUT '=' '(' name ',' { p.interfaces.Create($name->text, ITFC_KIND_OUTPUT); }
    ;

interface_method
    : input_variable input_method   { STOP_UNLESS(p.interfaces.SetMethod($2)); }
    | output_variable output_method { STOP_UNLESS(p.interfaces.SetMethod($2)); }
    ;

input_method
    : DISPLAY   { $$ = ITFC_IN_DISPLAY; }
    | FUZZY     { $$ = ITFC_IN_FUZZY; }
    | CMBF      { $$ = ITFC_IN_CMBF; }
    | FCMBF     { $$ = ITFC_IN_FCMBF; }
    | LUT steps { $$ = ITFC_IN_LUT; }
    ;

output_method
    : NO             { $$ = ITFC_OUT_NO; }
    | FORCE          { $$ = ITFC_OUT_FORCE; }
    | COM            { $$ = ITFC_OUT_COM; }
    | HYPERCOM       { $$ = ITFC_OUT_HYPERCOM; }
    | MOM            { $$ = ITFC_OUT_MOM; }
    | MOMBSUM steps  { $$ = ITFC_OUT_MOMBSUM; }
    | COA steps      { $$ = ITFC_OUT_COA; }
    | COABSUM steps  { $$ = ITFC_OUT_COABSUM; }
    | FCOA steps     { $$ = ITFC_OUT_FCOA; }
    | FCOABSUM steps { $$ = ITFC_OUT_FCOABSUM; }
    ;

steps
    : ',' STEPS '(' integer ')'
    ;

// ---- Rule blocks

block_heads
    : %empty
    | block_heads NAME '=' name ';' { p.blocks.SetName($name->text); }
    | block_heads variable_list ';'
    | block_heads error             { RECOVER(IDS_QVL_BAD_RULE_BLOCK, Item); }
    ;

variable_list
    : INPUT '=' inputs   { STOP_UNLESS(p.blocks.SetLists()); }
    | OUTPUT '=' outputs { STOP_UNLESS(p.blocks.SetLists()); }
    ;

inputs
    : name            { p.blocks.ListInput($name->text); }
    | inputs ',' name { p.blocks.ListInput($name->text); }
    ;

outputs
    : name             { p.blocks.ListOutput($name->text); }
    | outputs ',' name { p.blocks.ListOutput($name->text); }
    ;

block_items
    : %empty
    | some_block_items
    ;

some_block_items
    : block_item
    | some_block_items block_item
    | some_block_items error { RECOVER(IDS_QVL_BAD_RULE_BLOCK, Item); }
    ;

block_item
    : aggregation_operator ',' PAR '(' real ')' ')' ';' { p.blocks.SetAggregation($1, $real); }
    | AGGREGATION '=' '(' error             { RECOVER(IDS_QVL_BAD_OPERATOR, Item); }
    | result_aggregation ';'
    | RESULT_AGGR '=' error                 { RECOVER(IDS_QVL_BAD_OPERATOR, Item); }
    | POS '=' integer[x] ',' integer[y] ';' { p.blocks.SetPosition(p.Position($x, $y)); }
    | COMMENTTEXT { p.BeginComment(IDS_QVL_BAD_RULE_BLOCK); } comment { p.blocks.SetComment(p.comment); }
    ;

aggregation_operator
    : AGGREGATION '=' '(' MIN_MAX { $$ = AGGR_MIN_MAX; }
    | AGGREGATION '=' '(' MIN_AVG { $$ = AGGR_MIN_AVG; }
    | AGGREGATION '=' '(' GAMMA   { $$ = AGGR_GAMMA; }
    ;

result_aggregation
    : RESULT_AGGR '=' MAX  { p.blocks.SetResultAggr(RESULT_AGGR_MAX); }
    | RESULT_AGGR '=' BSUM { p.blocks.SetResultAggr(RESULT_AGGR_BSUM); }
    ;

rule_list
    : %empty
    | RULES '{' { p.blocks.BeginRules(); } rules '}' { p.blocks.RuleTabParserCommit(); }
    ;

rules
    : %empty
    | rules IF { p.blocks.BeginRule(); } conditions THEN conclusions ';' { p.blocks.EndRule(); }
    | rules error { RECOVER(IDS_QVL_BAD_RULE, Rule); }
    ;

conditions
    : condition
    | conditions AND condition
    ;

condition
    : name[variable] '=' name[term] { p.blocks.AddCondition($variable->text, $term->text); }
    ;

conclusions
    : conclusion
    | conclusions AND conclusion
    ;

conclusion
    : consequence
    | supported_consequence
    | supported_consequence ':' OPEN '(' real[low] ',' real[high] ')'
        { p.blocks.RuleTabParserSetOpen($low, $high); }
    ;

consequence
    : name[variable] '=' name[term] { STOP_UNLESS(p.blocks.SetConclusion($variable->text, $term->text)); }
    ;

supported_consequence
    : consequence WITH real { p.blocks.RuleTabParserAddRule($real); }
    ;

// ---- Remarks

remark_items
    : %empty
    | remark_items remark_item
    ;

remark_item
    : TEXT '=' RAW_TEXT ';'                 { p.remarks.SetText($3->text); }
    | POS '=' integer[x] ',' integer[y] ';' { p.remarks.SetPosition(p.Position($x, $y)); }
    | FONTSPEC '=' integer[height] ',' integer[weight] ',' integer[italic] ',' integer[underline] ','
                   integer[strikeOut] ',' integer[family] ',' integer[charSet] ';'
        { p.remarks.SetFontSpec({$height, $weight, $italic, $underline, $strikeOut, $family, $charSet}); }
    | FONTNAME '=' RAW_TEXT ';'             { p.remarks.SetFontName($3->text); }
    | colour_item                           { p.remarks.SetColour($1); }
    | error                                 { RECOVER(IDS_QVL_BAD_REMARK, Item); }
    ;

// ---- Pieces

comment
    : '{' comment_lines '}'
    ;

comment_lines
    : %empty
    | comment_lines COMMENT_LINE { p.QvlCollectComment($2->text); }
    | comment_lines error        { RECOVER(p.commentMessage, RestOfBlock); }
    ;

colour_item
    : COLOR '=' RED '(' integer[red] ')' ',' GREEN '(' integer[green] ')' ',' BLUE '(' integer[blue] ')' ';'
        { $$ = MakeColour($red, $green, $blue); }
    ;

on_off
    : ON  { $$ = true; }
    | OFF { $$ = false; }
    ;

integer
    : INTEGER         { $$ = IntegerValue(*$1); }
    | INTEGER_OR_WORD { $$ = IntegerValue(*$1); }
    ;

real
    : number { $$ = RealValue(*$1); }
    ;

number
    : REAL | REAL_OR_WORD | INTEGER | INTEGER_OR_WORD
    ;

// No word is reserved. Imported projects may even number their terms.
name
    : WORD
    | INTEGER_OR_WORD
    | REAL_OR_WORD
    | keyword
    ;

keyword
    : PROJECT | NAME | TITLE | AUTHOR | DATEFORMAT | LASTCHANGE | CREATED | SHELL | COMMENTTEXT | EXPLANATION | PAR
    | ON | OFF | SHELLOPTIONS | ONLINE_REFRESHTIME | ONLINE_TIMEOUTCOUNT | ONLINE_CODE | ONLINE_TRACE_BUFFER
    | COMMENTS | QVL_BUFFER | PASSWORD | PUBLIC_IO | FAST_CMBF | FAST_COA | FILE_CODE | BTYPE | BITS_8 | BITS_16
    | BITS_32 | DOUBLE | C_TYPE | ANSI | KR | MODEL | VARIABLE_SECTION | LVAR | BASEVAR | LVRANGE | MIN | MAX
    | MINDEF | MAXDEF | DEFAULT_OUTPUT | RESOLUTION | XGRID | YGRID | SHOWGRID | SNAPTOGRID | COLOR | RED | GREEN
    | BLUE | DDECONNECT | DDESERVER | DDETOPIC | DDEITEM | TERM | TERMNAME | PARAMSTR | POINTS | OPEN | SHAPE
    | S_SHAPE | LINEAR | LINEAR_NEGATIVE | INVERSE | OBJECT_SECTION | INTERFACE | INPUT | OUTPUT | DISPLAY | FUZZY
    | LUT | CMBF | FCMBF | FORCE | COA | COABSUM | COM | FCOA | FCOABSUM | HYPERCOM | MOM | MOMBSUM | NO | STEPS
    | POS | RULEBLOCK | AGGREGATION | MIN_MAX | MIN_AVG | GAMMA | RESULT_AGGR | BSUM | RULES | IF | AND | THEN
    | WITH | REMARK | TEXT | FONTSPEC | FONTNAME | ONLINE | TIMESTAMP
    ;
