/*
 * Hands the studies' signal calls to the MarcacaoSinais that the window's parts' states point to,
 * looking it up again at each call. Without one the acting calls do nothing and the questions
 * answer null, false or 0, so the painters need no test of their own.
 */
#include "chart/pintura/sinais_estrategia.h"

#include "chart/pintura/estado_sinais_grafico.h"

namespace qv {

namespace {

// Null in two cases: the window has no MarcacaoDaJanela, or it has one whose pointer was not set.
const MarcacaoSinais* Marcacao(const ContextoPintura& c) {
  const MarcacaoDaJanela* m = c.j.partes.Procura<MarcacaoDaJanela>();
  return m ? m->marcacao : nullptr;
}

}  // namespace

const MarcacaoSinais* MarcacaoDaPintura(const ContextoPintura& c) { return Marcacao(c); }

void NovaPinturaDosSinais(ContextoPintura& c) {
  if (const MarcacaoSinais* m = Marcacao(c)) m->NovaPintura(c);
}

bool LeituraTocaPainel(const ContextoPintura& c, int painel) {
  const MarcacaoSinais* m = Marcacao(c);
  // False without a registration, although the base class answers true: with nobody to draw on the
  // pane, its lines may wait.
  return m && m->TocaPainel(c, painel);
}

char SentidoEnviadoNaBarra(const ContextoPintura& c, int barra) {
  const MarcacaoSinais* m = Marcacao(c);
  return m ? m->SentidoEnviado(c, barra) : 0;
}

void MarcaSinalCompra(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                      double larguraBarra, double& preco) {
  // comprado, vendido, saidaStop and preco go on by reference, so the registration can change the
  // caller's own variables; without one they keep their values.
  if (const MarcacaoSinais* m = Marcacao(c))
    m->Marca(c, TipoSinalBarra::Compra, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void MarcaSinalVenda(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                     double larguraBarra, double& preco) {
  if (const MarcacaoSinais* m = Marcacao(c))
    m->Marca(c, TipoSinalBarra::Venda, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void MarcaSinalZera(ContextoPintura& c, int barra, int painel, bool& comprado, bool& vendido, int& saidaStop,
                    double larguraBarra, double& preco) {
  if (const MarcacaoSinais* m = Marcacao(c))
    m->Marca(c, TipoSinalBarra::Zera, barra, painel, comprado, vendido, saidaStop, larguraBarra, preco);
}

void DesenhaSinal(ContextoPintura& c, int codigo, bool venda, Cor cor, int barra, bool ordem,
                  std::string_view legendaFiltro) {
  if (const MarcacaoSinais* m = Marcacao(c))
    m->DesenhaSinal(c, codigo, venda, cor, barra, ordem, legendaFiltro);
}

void RegistraEntradaPainel(ContextoPintura& c, int painel, double preco) {
  if (const MarcacaoSinais* m = Marcacao(c)) m->RegistraEntrada(c, painel, preco);
}

void ContaOperacaoNoDia(ContextoPintura& c, int barra) {
  if (const MarcacaoSinais* m = Marcacao(c)) m->ContaOperacaoDia(c, barra);
}

// A lookup apart from Marcacao: this state can exist while no registration does. The caller gets
// the window's own object, so changes made through it last beyond the paint.
RegistroSinais* RegistroDaJanela(ContextoPintura& c) { return c.j.partes.Procura<RegistroSinais>(); }

}  // namespace qv
