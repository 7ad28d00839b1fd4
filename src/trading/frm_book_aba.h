#pragma once
// The book panel's companion form frmBookAba: the last message of the book
// view (BookDados) and of the click ladder (EmPeDados), the painters' state
// of the process (the sequence guard, the trades cache, the quantity colour
// carried from paint to paint), the click ladder's rows, the open click
// orders (ColOrdens) and the orders the clicks sent.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "feeds/pintor_livro.h"
#include "trading/book/boleta_click.h"
#include "trading/book/contexto_livro.h"

namespace qv {

class Registro;
class ServicoAcoes;

// A click's quantity is the chart window's lot: the program's lots
// extension (which asks the service's lot page for a symbol not yet known)
// when `extensoes` has one, else what the settings store holds. The lot
// page is asked through `acoes`, after the paint.
class frmBookAba : public PintorLivro {
 public:
  explicit frmBookAba(ServicoAcoes& acoes, const Registro* extensoes = nullptr)
      : acoes_(acoes), extensoes_(extensoes) {}
  void DesenhaLivro(PainelLivro& painel, std::string& mensagem) override;
  void EmPe(PainelLivro& painel, std::string& mensagem) override;
  void moClick(PainelLivro& painel, double x, double y) override;
  void moMove(PainelLivro& painel, double x, double y) override;
  void LimpaCache() override { estado_.cacheBook.clear(); }
  void LimpaSequencia() override { estado_.memoria.sequencia.clear(); }

  const std::string& BookDados(int janela) { return bookDados_[janela]; }
  const std::string& EmPeDados(int janela) { return emPeDados_[janela]; }
  EstadoLivro& Estado() { return estado_; }
  const EstadoBoleta& Boleta() const { return boleta_; }
  const std::vector<std::string>& ColOrdens() const { return boleta_.ColOrdens; }
  // The identifiers of the click orders sent in this process, in order.
  const std::vector<std::string>& IdsOrdensClick() const { return ids_; }

 private:
  double LoteDoClique(int janela, const std::string& simbolo) const;
  void PedeLoteDepois(int janela, const std::string& simbolo, uint64_t tique);

  ServicoAcoes& acoes_;
  const Registro* extensoes_;
  std::map<int, std::string> bookDados_, emPeDados_;
  EstadoLivro estado_;
  EstadoBoleta boleta_;
  std::vector<std::string> ids_;
  std::string ultimaMensagem_;
  uint64_t tiqueMensagem_ = 0, tiqueComando_ = 0;
  bool comandoJaEnviado_ = false;
  // The footer's lot asked of the service after a paint: for which symbol
  // (empty: none under way) and when last.
  std::string loteEmCurso_;
  std::map<std::string, uint64_t> tiqueLotePedido_;
};

}  // namespace qv
