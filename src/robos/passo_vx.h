#pragma once
// The values of one engine pass and the stages of a row visit, shared by
// the engine's files (not for the window).
#include <array>
#include <string>
#include <string_view>

#include "platform/relogio.h"
#include "robos/entradas_robos.h"
#include "robos/estado_robos.h"
#include "robos/saidas_robos.h"

namespace qv {

// The counters and money totals of a pass, summed as numbers while the
// rows are visited and written into their labels after the last row (the
// prelude sets every one to "0", so each is a number all pass long).
struct SomasVX {
  double qtde = 0, vendidos = 0, robos = 0, financ = 0;
};

struct PassoVX {
  EstadoGerenciadorVX& e;
  ContextoRobosVX& c;
  SaidasRobosVX& s;
  DataHora agora;
  int NumRobos = 0;
  std::string ChaveRobo;
  bool OrdemGravada = false;
  int IdxSinal = 0;
  SomasVX win, ind;
  std::array<SomasVX, kVariantesVX + 1> variantes{};
  std::array<double, kGruposVX> robosGrupo{};
  // Whether the row visited now has its money in its contract's and its
  // variant's totals of the pass (see SomaDinheiroMostradoVX).
  bool contratoSomado = false, varianteSomada = false;
};

// The pass's sums into the labels.
void FechaSomasVX(PassoVX& p);

// A statement that failed and was skipped, for the error records (once per
// text and day).
void FalhaVX(PassoVX& p, std::string texto);

// The authorisation digest: MD5 of the user code, the word shared with the
// router (Quorvex\Roteador\PalavraProva, "QVXRZ" when absent or not five
// characters) and the session token.
std::string ChaveRoboVX(const SessaoVX& sessao, ConfigRobosVX& config);

// The day's robot log folder, made when missing; "" when it cannot be.
std::string PastaLogDiaVX(const ContextoRobosVX& c, const DataHora& agora, bool cria);

// Stages of the row visit.
void ChecaNovaEntradaVX(PassoVX& p, int i);                     // new entries
void GravaOrdemEntradaVX(PassoVX& p, int i);                    // the entry record
void AcompanhaEntradaVX(PassoVX& p, int i, bool aguardando);    // Wait.V / Book.V
void FalhaEntradaVX(PassoVX& p, int i, std::string_view motivo);  // Erro.V, log, e-mail
void PassoDinheiroVX(PassoVX& p, int i);                        // the open amount, once a pass
void MostraDinheiroVX(PassoVX& p, int i, double reais);         // caption and contract total
void SomaVarianteVX(PassoVX& p, int i);                         // the variant total
void SomaFinanceiroVX(PassoVX& p, int i);                       // colour, robots' and group totals
// The amount a row shows and its status step did not add (an answer of the
// router without a price or quantity, a step that does not compute money):
// it counts in the contract's and the variant's totals as in the robots'.
void SomaDinheiroMostradoVX(PassoVX& p, int i);

// The three amounts of a position (a sell first, bought back later).
double ValorPontoVX(std::string_view papel);
double DinheiroAbertoVX(double execV, double precoV, double ultimo, double ponto);
double DinheiroParcialVX(double execV, double precoV, double execC, double precoC, double ultimo, double ponto);
double DinheiroFechadoVX(double execV, double precoV, double precoC, double ponto);

// The last price of the robot's contract (lblIND for "I...", else lblWIN).
std::string UltimoPrecoVX(const EstadoGerenciadorVX& e, std::string_view papel);

// Logs and e-mails.
void GravaLogVX(PassoVX& p, const std::string& nomeArquivo, const std::string& texto, bool abrir);
void PedeEmailVX(PassoVX& p, std::string tipo, std::string papel, std::string precoCentavos,
                 std::string mensagem);

}  // namespace qv
