#pragma once
// The signal execution's program for tests: each service a test sets is
// recorded or answered by it; the others do what the program does.
#include "strategy/programa_sinal.h"
#include "common/grafico_consultado_falso.h"

#include <functional>
#include <mutex>
#include <string>

namespace qv::teste {

struct ProgramaDoSinalTeste : ProgramaDoSinal {
  // Sounds play as under a chart window 1 that shows no pane.
  ProgramaDoSinalTeste() : ProgramaDoSinal(SemPaineis()) {}
  static GraficoConsultado& SemPaineis() {
    static GraficoConsultadoFalso janela1;
    return janela1;
  }
  std::function<void(bool compra, int barra)> enviaOrdemRobo;
  std::function<std::string(int janela, bool curta)> descreveEstrategia;
  std::function<bool(const std::string& linha)> iniciaEmail;
  std::function<bool(const std::string& caminho)> mostraArquivo;
  std::function<void(const std::string& nome)> tocaSom;

  void EnviaOrdemRobo(bool compra, int barra) override {
    if (enviaOrdemRobo) enviaOrdemRobo(compra, barra);
  }
  std::string DescreveEstrategia(int janela, bool curta) override {
    return descreveEstrategia ? descreveEstrategia(janela, curta) : ProgramaDoSinal::DescreveEstrategia(janela, curta);
  }
  // Mails go out on worker threads, several at once: one at a time here.
  ResultadoAcao IniciaEmail(const std::string& linha, const ConfigSmtp& smtp) override {
    if (!iniciaEmail) return ProgramaDoSinal::IniciaEmail(linha, smtp);
    std::lock_guard<std::mutex> l(emailMutex);
    return {iniciaEmail(linha), {}};
  }
  std::mutex emailMutex;
  bool MostraArquivo(const std::string& caminho) override {
    return mostraArquivo ? mostraArquivo(caminho) : ProgramaDoSinal::MostraArquivo(caminho);
  }
  ResultadoAcao TocaSom(const std::string& nome) override {
    if (!tocaSom) return ProgramaDoSinal::TocaSom(nome);
    tocaSom(nome);
    return {true, {}};
  }
};

// The ProgramaDoSinalTeste a test hands a window's parts' states
// (DefineProgramaDaJanela) or a registry.
struct SinalDoTeste {
  ProgramaDoSinalTeste programa;
};

}  // namespace qv::teste
