// A clock in a named zone gives that zone's time of the instant, whatever
// the machine's zone.
#include "platform/relogio_fuso.h"

#include <gtest/gtest.h>

#include "support/fuso_maquina.h"

namespace qv {
namespace {

TEST(RelogioFuso, HoraDaZonaDoInstante) {
  teste::FusoDaMaquina toquio("Asia/Tokyo");
  struct Caso {
    const char* zona;
    DataHora utc, esperado;
  };
  // By hand: Sao Paulo is UTC-3 (its summer time ended in 2019; in
  // December 2018 it was UTC-2); a zone the machine does not know takes
  // the offset given (-180 minutes).
  const Caso casos[] = {
      {"America/Sao_Paulo", {2026, 12, 15, 19, 42, 0, 250}, {2026, 12, 15, 16, 42, 0, 250}},
      {"America/Sao_Paulo", {2026, 12, 16, 1, 30, 0, 0}, {2026, 12, 15, 22, 30, 0, 0}},
      {"America/Sao_Paulo", {2018, 12, 15, 12, 0, 0, 0}, {2018, 12, 15, 10, 0, 0, 0}},
      {"Nenhum/Lugar", {2026, 12, 15, 12, 0, 0, 0}, {2026, 12, 15, 9, 0, 0, 0}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.zona);
    RelogioFixo utc(k.utc, 777);
    const RelogioFuso relogio(k.zona, -180, &utc);
    EXPECT_EQ(relogio.Agora(), k.esperado);
    EXPECT_EQ(relogio.Tique(), 777u);
  }
  // The machine's own clock, read in Sao Paulo while the machine is in
  // Tokyo: twelve hours behind its local time (Tokyo is UTC+9).
  const RelogioFuso bolsa("America/Sao_Paulo", -180);
  const RelogioSistema local;
  const int64_t diferenca = SegundosDesdeEpoca(local.Agora()) - SegundosDesdeEpoca(bolsa.Agora());
  EXPECT_NEAR(static_cast<double>(diferenca), 12 * 3600.0, 2.0);
}

}  // namespace
}  // namespace qv
