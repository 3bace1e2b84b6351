// The form table and the lookup of form tokens that it gives the readers of world, mission and GUI files.
#include "Source/Object/Effects/Eject.h"
#include "Source/Object/Heli/Vorlak/Vorlak.h"
#include "tests/Support/Forms.h"

namespace {

class FormTable : public FormsTest {
protected:
    FormTable() : FormsTest(DEVICE_NUL) {}
};

// Files name a form by the slot's token, so these ids are a file format.
TEST_F(FormTable, EachFormIsNamedByTheTokenOfItsSlot)
{
    EXPECT_EQ(form_type_token(form_Base), TokenId{0x20002});
    EXPECT_EQ(form_type_token(form_Vorlak), TokenId{0x20027});
    EXPECT_EQ(form_type_token(form_Eject), TokenId{0x20071});
    EXPECT_EQ(form_type_token(form_Form), TokenId{});
    EXPECT_EQ(form_type_token(form_Object), TokenId{});
    for (const Handle form : {form_Base, form_World, form_Vorlak, form_Eject})
        EXPECT_EQ(form_of_token(form_type_token(form)), form);
}

// The readers take a block for a form's by asking the table, not by a range of ids: a form still to come keeps its
// token, and nothing else is a form's.
TEST_F(FormTable, OnlyTheTablesTokensAreFormTokens)
{
    EXPECT_TRUE(is_form_token(KR_Base) && is_form_token(KR_Eject) && is_form_token(KR_Tutor));
    EXPECT_TRUE(is_form_token(KR_Maintain));
    EXPECT_EQ(form_of_token(KR_Maintain), 0u) << "still to come";
    for (const TokenId id : {TK_Form_first, TK_Form_last, KR_WorldFile, KR_ObjName, TK_shape, TK_UNKNOWN})
        EXPECT_FALSE(is_form_token(id)) << stoken_id_to_name(id);
}

}  // namespace
