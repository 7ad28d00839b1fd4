// The automatic test's channel over the settings store: the section named
// by window and day at every write, the day's entry, a test past midnight.
#include "simulator/tarimba_mlp.h"

#include <gtest/gtest.h>

#include "common/canal_tarimba_mlp.h"
#include "platform/armazem_config.h"
#include "support/pasta_temporaria.h"

namespace qv {
namespace {

// The channel alone: no window to ask the coarse-to-fine question.
class CanalSemJanela : public CanalTarimbaMLP {
 public:
  using CanalTarimbaMLP::CanalTarimbaMLP;
  void PerguntaOtimizado(double&, double) override {}
};

TEST(CanalTarimbaMLP, SecaoDoDiaEmCadaGravacao) {
  teste::PastaTemporaria pasta;
  RelogioFixo relogio(DataHora{2025, 1, 9, 23, 59, 59});
  CanalSemJanela canal(3, relogio);
  canal.GravaID();
  canal.Grava("ij", "1");
  EXPECT_EQ(LeConfig("TarimbaMLP", "ID", "202519"), "3.202519");
  EXPECT_EQ(LeConfig("TarimbaMLP", "3.202519", "ij"), "1");
  ASSERT_TRUE(GravaConfig("TarimbaMLP", "3.202519", "Aborta", "OK"));
  EXPECT_EQ(canal.Le("Aborta"), "OK");
  // Past midnight the keys go to the 10th's section, whose entry no one
  // wrote, and the abort written into the 9th's is no longer seen.
  relogio.Avanca(2000);
  canal.Grava("ijT", "5");
  EXPECT_EQ(LeConfig("TarimbaMLP", "3.2025110", "ijT"), "5");
  // Keys written together go to the same day's section.
  canal.GravaVarias({{"Valor", "36,9"}, {"Tipo", "Gain"}});
  EXPECT_EQ(LeConfig("TarimbaMLP", "3.2025110", "Valor"), "36,9");
  EXPECT_EQ(LeConfig("TarimbaMLP", "3.2025110", "Tipo"), "Gain");
  EXPECT_EQ(LeConfig("TarimbaMLP", "ID", "2025110"), "");
  EXPECT_EQ(canal.Le("Aborta"), "");
}

}  // namespace
}  // namespace qv
