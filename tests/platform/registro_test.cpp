#include "platform/registro.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

struct ServicoNomeado {
  static constexpr const char* kNomeServico = "login no serviço";
  virtual ~ServicoNomeado() = default;
  virtual int Valor() = 0;
};
struct ServicoSemNome {
  virtual ~ServicoSemNome() = default;
};
struct Passo {
  virtual ~Passo() = default;
  virtual std::string Id() const = 0;
};

struct Implementacao : ServicoNomeado {
  explicit Implementacao(int v) : v(v) {}
  int Valor() override { return v; }
  int v;
};
struct PassoFixo : Passo {
  explicit PassoFixo(std::string id) : id(std::move(id)) {}
  std::string Id() const override { return id; }
  std::string id;
};

TEST(Registro, UmServicoRegistradoEAchadoERequisitoAusenteNomeiaQuemPrecisa) {
  Registro r;
  r.Requer<ServicoNomeado>("app");
  r.Requer<ServicoSemNome>("chart");
  r.Requer<ServicoSemNome>("chart");  // declared twice, reported once
  EXPECT_EQ(r.Ausentes(), (std::vector<std::string>{"login no serviço (exigido por app)",
                                                    "ServicoSemNome (exigido por chart)"}));
  EXPECT_EQ(r.Procura<ServicoNomeado>(), nullptr);
  EXPECT_THROW(r.Servico<ServicoNomeado>(), ServicoAusente);

  Implementacao& s = r.Cria<ServicoNomeado, Implementacao>(7);
  EXPECT_EQ(&r.Servico<ServicoNomeado>(), &s);
  EXPECT_EQ(r.Servico<ServicoNomeado>().Valor(), 7);
  EXPECT_EQ(r.Ausentes(), std::vector<std::string>{"ServicoSemNome (exigido por chart)"});
  EXPECT_THROW((r.Cria<ServicoNomeado, Implementacao>(8)), std::logic_error);
  try {
    r.Servico<ServicoSemNome>();
    ADD_FAILURE();
  } catch (const ServicoAusente& e) {
    EXPECT_NE(std::string(e.what()).find("ServicoSemNome"), std::string::npos);
  }
}

TEST(Registro, ExtensoesSaemPelaOrdemEDepoisPelaChegadaEIdRepetidoEhRecusado) {
  Registro r;
  EXPECT_TRUE(r.Extensoes<Passo>().empty());
  r.CriaExtensao<Passo, PassoFixo>("legendas", 90, "legendas");
  r.CriaExtensao<Passo, PassoFixo>("ordens", 10, "ordens");
  r.CriaExtensao<Passo, PassoFixo>("robo", 20, "robo");
  r.CriaExtensao<Passo, PassoFixo>("estudos", 20, "estudos");
  std::vector<std::string> ids;
  for (Passo* p : r.Extensoes<Passo>()) ids.push_back(p->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"ordens", "robo", "estudos", "legendas"}));
  ASSERT_NE(r.Extensao<Passo>("robo"), nullptr);
  EXPECT_EQ(r.Extensao<Passo>("robo")->Id(), "robo");
  EXPECT_EQ(r.Extensao<Passo>("nada"), nullptr);
  PassoFixo outro("robo");
  EXPECT_THROW(r.Adiciona<Passo>("robo", 5, outro), std::logic_error);
}

// What the registry owns goes in the reverse order of its creation: a
// service built over another may still use it in its destructor.
TEST(Registro, ObjetosPropriosSaemNaOrdemInversa) {
  std::vector<int> saidas;
  struct Marca {
    Marca(std::vector<int>& s, int n) : s(s), n(n) {}
    ~Marca() { s.push_back(n); }
    std::vector<int>& s;
    int n;
  };
  {
    Registro r;
    for (int i = 1; i <= 3; ++i) r.Guarda<Marca>(saidas, i);
  }
  EXPECT_EQ(saidas, (std::vector<int>{3, 2, 1}));
}

}  // namespace
}  // namespace qv
