#include "feeds/passo_ultimo_preco.h"

#include "chart/janela/parte_janela.h"
#include "feeds/ultimo_preco.h"
#include "platform/registro.h"

namespace qv {

namespace {

class PassoUltimoPreco : public PassoPintura {
 public:
  MomentoPintura Momento() const override { return MomentoPintura::UltimoPrecoVivo; }
  int Ordem() const override { return 0; }
  void Executa(ContextoPintura& c) const override { DesenhaUltimoPreco(c); }
};

class ParteUltimoPreco : public ParteJanela {
 public:
  std::vector<const PassoPintura*> Passos() const override { return {&passo_}; }

 private:
  PassoUltimoPreco passo_;
};

}  // namespace

void LigaPassoUltimoPreco(Registro& r) { r.CriaExtensao<ParteJanela, ParteUltimoPreco>(kParteUltimoPreco, 0); }

}  // namespace qv
