#pragma once
// Scripted dialogs for tests: answers are queued beforehand, every dialog
// shown is recorded, and nothing is ever put on screen.
//
//   DialogosRoteiro roteiro;
//   roteiro.RespondeMensagem(RespostaMsg::Sim);
//   ... code under test, built with `roteiro` as its dialogs ...
//   EXPECT_FALSE(roteiro.HouveInesperado());
//   EXPECT_EQ(roteiro.Mostrados()[0].texto, "Deseja sair?");
//
// Answers are consumed in order. A dialog whose turn finds no answer, or an
// answer of another kind (a file name for a message box, Sim for an OK box),
// is marked unexpected, leaves the queue as it is and gives the cancel
// answer: RespostaDeDesistencia(botoes) for a message box, nullopt for an
// input box, "" for a file dialog.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogos.h"

namespace qv {

enum class TipoDialogo { Mensagem, Entrada, AbreArquivo, SalvaArquivo };

struct DialogoMostrado {
  TipoDialogo tipo = TipoDialogo::Mensagem;
  std::string texto;   // message or question
  std::string titulo;
  BotoesMsg botoes = BotoesMsg::Ok;          // message boxes
  IconeMsg icone = IconeMsg::Nenhum;         // message boxes
  int botaoPadrao = 1;                       // message boxes
  std::string padrao;                        // input box default answer
  std::string filtro, pasta, nomeSugerido;   // file dialogs
  bool inesperado = false;                   // no matching scripted answer
};

class DialogosRoteiro : public Dialogos {
 public:
  void RespondeMensagem(RespostaMsg resposta);
  // nullopt: the user cancels the input box.
  void RespondeEntrada(std::optional<std::string> resposta);
  // For the next open or save dialog; "" means the user cancels.
  void RespondeArquivo(std::string caminho);

  const std::vector<DialogoMostrado>& Mostrados() const { return mostrados_; }
  bool HouveInesperado() const;
  // Scripted answers not used yet.
  size_t Pendentes() const { return fila_.size(); }
  void Limpa();

  RespostaMsg Mensagem(std::string_view texto, std::string_view titulo, BotoesMsg botoes,
                       IconeMsg icone, int botaoPadrao) override;
  std::optional<std::string> Entrada(std::string_view pergunta, std::string_view titulo,
                                     std::string_view padrao) override;
  std::string AbreArquivo(std::string_view titulo, std::string_view filtro,
                          std::string_view pasta) override;
  std::string SalvaArquivo(std::string_view titulo, std::string_view filtro,
                           std::string_view pasta, std::string_view nomeSugerido) override;

 private:
  enum class Tipo { Mensagem, Entrada, Arquivo };
  struct Resposta {
    Tipo tipo;
    RespostaMsg mensagem = RespostaMsg::Ok;
    std::optional<std::string> texto;
  };
  // The next answer when it is of this kind (consumed), else nullopt with the
  // last record marked unexpected.
  std::optional<Resposta> Proxima(Tipo tipo);

  std::deque<Resposta> fila_;
  std::vector<DialogoMostrado> mostrados_;
};

}  // namespace qv
