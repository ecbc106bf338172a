#pragma once

#include "core/HomePanel.h"

/// One product, as the store shows it.
struct ProductRow {
    Q_GADGET
    FIELD(QString, title)
    FIELD(QString, amount)
    FIELD(QString, price)
};

/// Sells chips through the app store's purchases.
class HomeSceneStore : public HomePanel {
    Q_OBJECT
    QML_VIEW_STATE

    ROWS(ProductRow, products)

public:
    explicit HomeSceneStore(Component* parent);

    void Display() override;

    /// Opens the store if a table's store button led here.
    void CheckAndLoadStore();

    Q_INVOKABLE void OnUIButtonClick(const QString& name);
    Q_INVOKABLE void buy(int product);

    /// Credits and saves a paid purchase. An amount that is not a positive whole number credits nothing.
    static void OnAIPComplete(const QString& value);

private:
    static Routine purchase(int product);
};
