#pragma once
// Fakes of the services a paint calls. Each call runs the function of the
// same name in `f` when a test set one; otherwise it does nothing, as a
// paint without a window does.
#include "chart/carga/atualiza_cotacao.h"
#include "chart/pintura/contexto_pintura.h"
#include "chart/pintura/estado_sinais_grafico.h"

#include <functional>
#include <string>

namespace qv::teste {

class PinturaFalsa : public ServicosPintura {
 public:
  using Passo = std::function<void(ContextoPintura&)>;
  struct {
    Passo ApagaSinalMLP, OrdsGraf, PosicionaControles, ConSup, FechaSup, DesenhaPainelRobo, AnaliseAutomatica,
        MarcaTopoFundo, DesenhaUltimoPreco, DesenhaCanais, TracaLinhasTendencia, DesenhaObjetos, EscreveLegendas;
    std::function<void(ContextoPintura&, int)> DesenhaObjetosOsc;
    std::function<void()> AtualizaCotacao;
  } f;
  void ApagaSinalMLP(ContextoPintura& c) const override { Roda(f.ApagaSinalMLP, c); }
  void OrdsGraf(ContextoPintura& c) const override { Roda(f.OrdsGraf, c); }
  void PosicionaControles(ContextoPintura& c) const override { Roda(f.PosicionaControles, c); }
  void ConSup(ContextoPintura& c) const override { Roda(f.ConSup, c); }
  void FechaSup(ContextoPintura& c) const override { Roda(f.FechaSup, c); }
  void DesenhaPainelRobo(ContextoPintura& c) const override { Roda(f.DesenhaPainelRobo, c); }
  void AnaliseAutomatica(ContextoPintura& c) const override { Roda(f.AnaliseAutomatica, c); }
  void MarcaTopoFundo(ContextoPintura& c) const override { Roda(f.MarcaTopoFundo, c); }
  void DesenhaUltimoPreco(ContextoPintura& c) const override { Roda(f.DesenhaUltimoPreco, c); }
  void DesenhaCanais(ContextoPintura& c) const override { Roda(f.DesenhaCanais, c); }
  void TracaLinhasTendencia(ContextoPintura& c) const override { Roda(f.TracaLinhasTendencia, c); }
  void DesenhaObjetos(ContextoPintura& c) const override { Roda(f.DesenhaObjetos, c); }
  void DesenhaObjetosOsc(ContextoPintura& c, int slot) const override {
    if (f.DesenhaObjetosOsc) f.DesenhaObjetosOsc(c, slot);
  }
  void EscreveLegendas(ContextoPintura& c) const override { Roda(f.EscreveLegendas, c); }
  void AtualizaCotacao() const override {
    if (f.AtualizaCotacao) f.AtualizaCotacao();
  }

 private:
  static void Roda(const Passo& p, ContextoPintura& c) {
    if (p) p(c);
  }
};

class PaineisFalsos : public ServicosPaineis {
 public:
  using Pintor = std::function<void(ContextoPintura&, double W, int slot)>;
  using PintorLegenda = std::function<void(ContextoPintura&, double W, const std::string& legenda, int slot)>;
  struct {
    Pintor DesenhaIFR, DesenhaMomento, CalculaOBV, DesenhaOscDidi, DesenhaIFElder, CalculaCCI, CalcDMI, DesenhaTrix;
    std::function<void(ContextoPintura&, double, bool, bool, int)> DesenhaMACD;
    std::function<void(ContextoPintura&, double, int, int)> CalculaEstocastico;
    std::function<void(ContextoPintura&, double, const std::string&, int&)> z2_Generico;
    PintorLegenda DesenhaSuperIndex, DesenhaSinalContratos;
    std::function<void(ContextoPintura&, double)> MarcaGaps;
    std::function<void(ContextoPintura&)> ProcessaStratX;
  } f;
  void DesenhaIFR(ContextoPintura& c, double W, int k) const override { Roda(f.DesenhaIFR, c, W, k); }
  void DesenhaMomento(ContextoPintura& c, double W, int k) const override { Roda(f.DesenhaMomento, c, W, k); }
  void CalculaOBV(ContextoPintura& c, double W, int k) const override { Roda(f.CalculaOBV, c, W, k); }
  void DesenhaOscDidi(ContextoPintura& c, double W, int k) const override { Roda(f.DesenhaOscDidi, c, W, k); }
  void DesenhaIFElder(ContextoPintura& c, double W, int k) const override { Roda(f.DesenhaIFElder, c, W, k); }
  void CalculaCCI(ContextoPintura& c, double W, int k) const override { Roda(f.CalculaCCI, c, W, k); }
  void CalcDMI(ContextoPintura& c, double W, int k) const override { Roda(f.CalcDMI, c, W, k); }
  void DesenhaTrix(ContextoPintura& c, double W, int k) const override { Roda(f.DesenhaTrix, c, W, k); }
  void DesenhaMACD(ContextoPintura& c, double W, bool h, bool l, int k) const override {
    if (f.DesenhaMACD) f.DesenhaMACD(c, W, h, l, k);
  }
  void CalculaEstocastico(ContextoPintura& c, double W, int modo, int k) const override {
    if (f.CalculaEstocastico) f.CalculaEstocastico(c, W, modo, k);
  }
  void z2_Generico(ContextoPintura& c, double W, const std::string& nome, int& k) const override {
    if (f.z2_Generico) f.z2_Generico(c, W, nome, k);
  }
  void DesenhaSuperIndex(ContextoPintura& c, double W, const std::string& l, int k) const override {
    if (f.DesenhaSuperIndex) f.DesenhaSuperIndex(c, W, l, k);
  }
  void DesenhaSinalContratos(ContextoPintura& c, double W, const std::string& l, int k) const override {
    if (f.DesenhaSinalContratos) f.DesenhaSinalContratos(c, W, l, k);
  }
  void MarcaGaps(ContextoPintura& c, double W) const override {
    if (f.MarcaGaps) f.MarcaGaps(c, W);
  }
  void ProcessaStratX(ContextoPintura& c) const override {
    if (f.ProcessaStratX) f.ProcessaStratX(c);
  }

 private:
  static void Roda(const Pintor& p, ContextoPintura& c, double W, int k) {
    if (p) p(c, W, k);
  }
};

class AtualizacaoFalsa : public ServicosAtualizacao {
 public:
  struct {
    std::function<void()> AplicaZoomQM;
  } f;
  void AplicaZoomQM() const override {
    if (f.AplicaZoomQM) f.AplicaZoomQM();
  }
};

}  // namespace qv::teste
