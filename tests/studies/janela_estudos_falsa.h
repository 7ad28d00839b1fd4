/*
 * Keeps the state of a chart window and of its pane chooser in public fields, with nothing drawn.
 * A test sets fields before it calls study code, the getters hand them back unchanged, and setters
 * and repaint requests overwrite a field, extend a list or raise a counter for the test to read
 * afterwards. Dialog boxes go through one reference, bound at construction either to the object's
 * own script or to the test's.
 */
#pragma once
// A chart window as study selection sees it, without a window.
#include "chart/legendas/legendas_estudos.h"
#include "chart/pintura/estudos_tendencia.h"
#include "chart/pintura/estudos_volume.h"
#include "chart/pintura/menus_pintura.h"
#include "chart/pintura/sinais_estrategia.h"
#include "chart/janela/comandos_estudos_janela.h"
#include "platform/dialogos_roteiro.h"
#include "studies/carrega_estudo.h"

#include <array>
#include <string>
#include <vector>

namespace qv::teste {

struct JanelaEstudosFalsa : JanelaEstudos {
  // The boxes of the study commands: the test's, or scripted ones of its own.
  JanelaEstudosFalsa() : caixas(proprias) {}
  // The reference is kept, not a copy, so d must outlive this object; proprias then stays unused.
  explicit JanelaEstudosFalsa(Dialogos& d) : caixas(d) {}

  DialogosRoteiro proprias;
  Dialogos& caixas;
  int janela = 1;
  int layout = 0;
  bool ticker = true;
  std::array<bool, 3> visivel{};
  std::array<std::string, 3> tags;
  std::array<bool, 3> reduzido{};
  bool iniciada = true;
  MenusPintura menus;
  MascarasEstrategia mascaras;
  EstadoEstudosTendencia tendencia;
  EstadoEstudosVolume volume;
  DadosLegendasEstudos legendas;
  int dias = 100;
  int marcacoesRetas = 0;
  std::vector<int> layouts;  // each layout set from code
  int repinturas = 0, organizacoes = 0;

  int NumJanela() const override { return janela; }
  int Layout() const override { return layout; }
  // Only calls are logged: a test that assigns layout directly leaves layouts alone, so after
  // layout = 2 and a call with 5 the list gains just 5.
  void DefineLayout(int i) override {
    layout = i;
    layouts.push_back(i);
  }
  bool TickerHabilitado() const override { return ticker; }
  // k must be 0 to 2 here and in the other per-pane accessors, as the arrays have three slots.
  bool PainelVisivel(int k) const override { return visivel[static_cast<size_t>(k)]; }
  std::string TagPainel(int k) const override { return tags[static_cast<size_t>(k)]; }
  bool Reduzido(int k) const override { return reduzido[static_cast<size_t>(k)]; }
  void DefineReduzido(int k, bool r) override { reduzido[static_cast<size_t>(k)] = r; }
  bool Iniciada() const override { return iniciada; }
  MenusPintura& Menus() override { return menus; }
  void TiraDaEstrategia(int k) override {
    mascaras.MascaraCompra[static_cast<size_t>(k)] = mascaras.MascaraVenda[static_cast<size_t>(k)] = 2;
  }
  EstadoEstudosTendencia& Tendencia() override { return tendencia; }
  EstadoEstudosVolume& Volume() override { return volume; }
  DadosLegendasEstudos& Legendas() override { return legendas; }
  int Dias() const override { return dias; }
  void MarcarRetas() override { ++marcacoesRetas; }
  void OrganizaPaineis() override { ++organizacoes; }
  void MaxMin() override { ++repinturas; }
  void FocoP() override {}
  Dialogos& Caixas() override { return caixas; }
  std::string Titulo() const override { return titulo; }
  std::string Intervalo() const override { return intervalo; }
  DefinicaoEstrategia Estrategia() const override { return estrategia; }
  void AplicaEstrategia(const DefinicaoEstrategia& d) override { estrategia = d; }
  std::string titulo = "PETR4 (D) - PETROBRAS PN", intervalo;
  DefinicaoEstrategia estrategia;
};

// Gives the same resposta to every question, whatever the title or number passed, so the default
// "0" sends a study to pane 0 until a test changes it.
struct AlvoFalso : DialogoPainelAlvo {
  std::string resposta = "0";
  std::vector<std::string> titulos;
  std::string Botao(const std::string& titulo, int) override {
    titulos.push_back(titulo);
    return resposta;
  }
};

}  // namespace qv::teste
