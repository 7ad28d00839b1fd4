// The grid runner's registry is built whole: nothing it asks for is left
// unregistered.
#include "main/raiz_borvel_grade.h"

#include <gtest/gtest.h>

#include "platform/relogio.h"

namespace qv {
namespace {

TEST(RaizBorvelGrade, MontaSemServicosAusentes) {
  std::unique_ptr<Registro> r;
  ASSERT_NO_THROW(r = MontaRaizBorvelGrade());
  EXPECT_TRUE(r->Ausentes().empty());
  r->Servico<Relogio>();
}

}  // namespace
}  // namespace qv
